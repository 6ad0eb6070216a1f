<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AlertDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BackupCaption</name>
    <message>
        <source>Back up</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Tivanel backups (*.tivanel)</source>
        <translation>Tivanel-back-ups (*.tivanel)</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n meting</numerusform>
            <numerusform>%n metingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n instelling</numerusform>
            <numerusform>%n instellingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n herinnering</numerusform>
            <numerusform>%n herinneringen</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up %1, %2 and %3 to %4</source>
        <translation>%1, %2 en %3 geback-upt naar %4</translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n was er al</numerusform>
            <numerusform>%n waren er al</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 from %2; %3</source>
        <translation>Zou %1 toevoegen uit %2; %3</translation>
    </message>
    <message>
        <source>Added %1 from %2; %3</source>
        <translation>%1 toegevoegd uit %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n kon niet worden gelezen en zou worden overgeslagen</numerusform>
            <numerusform>, %n konden niet worden gelezen en zouden worden overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n kon niet worden gelezen en is overgeslagen</numerusform>
            <numerusform>, %n konden niet worden gelezen en zijn overgeslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Would take %1 and add %2</source>
        <translation>Zou %1 overnemen en %2 toevoegen</translation>
    </message>
    <message>
        <source>Took %1 and added %2</source>
        <translation>%1 overgenomen en %2 toegevoegd</translation>
    </message>
</context>
<context>
    <name>BackupModel</name>
    <message>
        <source>Backing up…</source>
        <translation>Back-up wordt gemaakt…</translation>
    </message>
    <message>
        <source>No automatic backup yet.</source>
        <translation>Nog geen automatische back-up.</translation>
    </message>
    <message>
        <source>Last backup: %1, %2</source>
        <translation>Laatste back-up: %1, %2</translation>
    </message>
    <message>
        <source>Automatic backups are kept on this computer&apos;s disk, beside your readings. “Back up…” puts a copy elsewhere.</source>
        <translation>Automatische back-ups staan op de schijf van deze computer, naast je metingen. Met “Back-up maken…” zet je een kopie ergens anders neer.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Het venster om op te slaan kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up there: choose a folder on this computer.</source>
        <translation>Daar kon geen back-up worden gemaakt: kies een map op deze computer.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Back-up gemaakt in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up: %1</source>
        <translation>Back-up maken mislukt: %1</translation>
    </message>
    <message>
        <source>Tivanel backups</source>
        <translation>Tivanel-back-ups</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file dialog.</source>
        <translation>Het bestandsvenster kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file: choose one on this computer.</source>
        <translation>Dat bestand kon niet worden gelezen: kies een bestand op deze computer.</translation>
    </message>
</context>
<context>
    <name>DesktopShare</name>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Het bestand om te kopiëren is er niet meer.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>De kopie kon daar niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>ExportFiles</name>
    <message>
        <source>Couldn&apos;t create the file: %1.</source>
        <translation>Het bestand kon niet worden gemaakt: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file. Please try again.</source>
        <translation>Het bestand kon niet worden gemaakt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file (%1). Please try again.</source>
        <translation>Het bestand kon niet worden gemaakt (%1). Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Glucose</name>
    <message>
        <source>Fasting</source>
        <translation>Nuchter</translation>
    </message>
    <message>
        <source>Before meal</source>
        <translation>Voor maaltijd</translation>
    </message>
    <message>
        <source>After meal</source>
        <translation>Na maaltijd</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Bedtijd</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anders</translation>
    </message>
    <message>
        <source>mmol/L</source>
        <translation>mmol/L</translation>
    </message>
    <message>
        <source>mg/dL</source>
        <translation>mg/dL</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>In bereik</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>Prediabetes</source>
        <translation>Prediabetes</translation>
    </message>
    <message>
        <source>Gestational</source>
        <translation>Zwangerschap</translation>
    </message>
    <message>
        <source>Just tracking</source>
        <translation>Alleen bijhouden</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Your logged readings will appear here.</source>
        <translation>Hier verschijnen je genoteerde metingen.</translation>
    </message>
    <message>
        <source>No readings match these filters.</source>
        <translation>Geen metingen die bij deze filters passen.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>%1 · avg %2</source>
        <translation>%1 · gem. %2</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Meting verwijderen</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Search readings</source>
        <translation>Metingen zoeken</translation>
    </message>
</context>
<context>
    <name>HomeChartCard</name>
    <message>
        <source>Chart range</source>
        <translation>Periode van de grafiek</translation>
    </message>
    <message>
        <source>No readings in this range yet.</source>
        <translation>Nog geen metingen in deze periode.</translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Glucoselijn, 1 meting, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Glucoselijn, %n meting, %1 tot %2 %3</numerusform>
            <numerusform>Glucoselijn, %n metingen, %1 tot %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message>
        <source>Good morning</source>
        <translation>Goedemorgen</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Goedemiddag</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Goedenavond</translation>
    </message>
    <message>
        <source>Good night</source>
        <translation>Hallo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Logging streak, %1</source>
        <translation>Reeks dagen met metingen, %1</translation>
    </message>
    <message>
        <source>Latest reading, %1, %2, %3</source>
        <translation>Laatste meting, %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Latest reading</source>
        <translation>Laatste meting</translation>
    </message>
    <message>
        <source>Log your first reading to see your line come alive.</source>
        <translation>Noteer je eerste meting en zie je lijn tot leven komen.</translation>
    </message>
    <message>
        <source>Add reading</source>
        <translation>Meting toevoegen</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tijd in bereik</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Buiten streefbereik</translation>
    </message>
    <message>
        <source>Readings today</source>
        <translation>Metingen vandaag</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Oudere metingen worden geladen…</translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n meting</numerusform>
            <numerusform>%1 · %n metingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>De import kon niet ongedaan worden gemaakt. Je metingen zijn niet veranderd.</translation>
    </message>
</context>
<context>
    <name>ImportSheet</name>
    <message>
        <source>Import readings</source>
        <translation>Metingen importeren</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.json *.jsonl)</source>
        <translation>Exports (*.csv *.txt *.tsv *.json *.jsonl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Choose the file to import in the dialog.</source>
        <translation>Kies in het venster het bestand dat je wilt importeren.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>New readings</source>
        <translation>Nieuwe metingen</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Al aanwezig</translation>
    </message>
    <message>
        <source>Events joined</source>
        <translation>Gebeurtenissen gekoppeld</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Rijen overgeslagen</translation>
    </message>
    <message>
        <source>Hide skipped rows</source>
        <translation>Overgeslagen rijen verbergen</translation>
    </message>
    <message>
        <source>Show skipped rows</source>
        <translation>Overgeslagen rijen tonen</translation>
    </message>
    <message>
        <source>Day and month</source>
        <translation>Dag en maand</translation>
    </message>
    <message>
        <source>Day and month order</source>
        <translation>Volgorde van dag en maand</translation>
    </message>
    <message>
        <source>The file does not say which comes first. Check the dates above.</source>
        <translation>Het bestand zegt niet wat eerst komt. Controleer de datums hierboven.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>The file&apos;s times carry no zone: they are read in this one.</source>
        <translation>De tijden in het bestand hebben geen tijdzone: ze worden in deze gelezen.</translation>
    </message>
    <message>
        <source>Daily averages</source>
        <translation>Daggemiddelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Deze computer (%1)</translation>
    </message>
    <message>
        <source>Readings moved forward past the hour the clocks skip: %1.</source>
        <translation>Metingen verschoven voorbij het uur dat bij de zomertijd wordt overgeslagen: %1.</translation>
    </message>
    <message>
        <source>Readings in the hour the clocks repeat, each kept: %1.</source>
        <translation>Metingen in het uur dat bij de wintertijd dubbel voorkomt, allemaal bewaard: %1.</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Dag eerst</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Maand eerst</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Niet vermeld</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>No new readings to show</source>
        <translation>Geen nieuwe metingen om te tonen</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest year, %1: %2</source>
        <translation>Het nieuwste jaar, %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>%n meting importeren</numerusform>
            <numerusform>%n metingen importeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>%1 van %n meting geïmporteerd</numerusform>
            <numerusform>%1 van %n metingen geïmporteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wordt gelezen…</translation>
    </message>
    <message>
        <source>Undoing the import…</source>
        <translation>Import wordt ongedaan gemaakt…</translation>
    </message>
    <message>
        <source>Exports (CSV, text, JSON)</source>
        <translation>Exports (CSV, tekst, JSON)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-bestanden</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Tekstbestanden</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>JSON-bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Metingen importeren</translation>
    </message>
    <message>
        <source>The desktop&apos;s file dialog could not be opened.</source>
        <translation>Het bestandsvenster van het systeem kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Only files on this computer can be imported.</source>
        <translation>Alleen bestanden op deze computer kunnen worden geïmporteerd.</translation>
    </message>
    <message>
        <source>The readings are not open.</source>
        <translation>De metingen zijn niet geopend.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Dit bestand kan niet worden geïmporteerd: %1.</translation>
    </message>
    <message>
        <source>Import cancelled. Nothing was written.</source>
        <translation>Import geannuleerd. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the readings. Nothing was written.</source>
        <translation>De metingen konden niet worden geïmporteerd. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Nothing new to import: these readings are already here.</source>
        <translation>Niets nieuws om te importeren: deze metingen zijn er al.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>%n meting geïmporteerd.</numerusform>
            <numerusform>%n metingen geïmporteerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>De import kon niet ongedaan worden gemaakt. Je metingen zijn niet veranderd.</translation>
    </message>
</context>
<context>
    <name>ImportsSheet</name>
    <message>
        <source>Imports</source>
        <translation>Imports</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>No imports yet. Bring readings in with Import readings… in Settings.</source>
        <translation>Nog geen imports. Haal metingen binnen met “Metingen importeren…” in Instellingen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <translation>Import van %1 ongedaan maken</translation>
    </message>
</context>
<context>
    <name>InsightsEngine</name>
    <message>
        <source>Morning</source>
        <translation>Ochtend</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Middag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message>
        <source>Time in range: %1, %2, %3</source>
        <translation>Tijd in bereik: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: no readings</source>
        <translation>%1: geen metingen</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Inzichten</translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tijd in bereik</translation>
    </message>
    <message>
        <source>Time-of-day pattern</source>
        <translation>Patroon per dagdeel</translation>
    </message>
    <message>
        <source>Meal impact</source>
        <translation>Stijging na maaltijd</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Artsrapport exporteren</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Oudere metingen worden geladen…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dagen</translation>
    </message>
    <message>
        <source>Log a few more readings and your patterns will appear here (we need at least 3).</source>
        <translation>Noteer nog een paar metingen, dan verschijnen hier je patronen (we hebben er minstens 3 nodig).</translation>
    </message>
    <message>
        <source>Tag readings as “Before meal” and “After meal” to see your typical spike.</source>
        <translation>Markeer metingen als “Voor maaltijd” en “Na maaltijd” om je gebruikelijke stijging na de maaltijd te zien.</translation>
    </message>
    <message>
        <source>Average change from before-meal to after-meal readings.</source>
        <translation>Gemiddelde verandering van metingen voor de maaltijd naar metingen na de maaltijd.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>In bereik</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Steadiest in the %1; most out-of-range in the %2.</source>
        <translation>Het stabielst in de %1; het vaakst buiten je streefbereik in de %2.</translation>
    </message>
</context>
<context>
    <name>LogEntryRow</name>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
</context>
<context>
    <name>MainTabBar</name>
    <message>
        <source>Tabs</source>
        <translation>Tabbladen</translation>
    </message>
    <message>
        <source>Log a reading</source>
        <translation>Meting noteren</translation>
    </message>
</context>
<context>
    <name>MainTabController</name>
    <message>
        <source>Home</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Inzichten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>MainTabView</name>
    <message>
        <source>Share Tivanel</source>
        <translation>Tivanel delen</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nieuwe meting</translation>
    </message>
    <message>
        <source>Edit reading</source>
        <translation>Meting bewerken</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Streefbereik</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Metingen importeren</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Imports</translation>
    </message>
    <message>
        <source>Enjoying Tivanel?</source>
        <translation>Vind je Tivanel fijn?</translation>
    </message>
    <message>
        <source>Rate in Software</source>
        <translation>Beoordelen in Software</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>OlderReadingsNote</name>
    <message>
        <source>Couldn&apos;t load older readings.</source>
        <translation>Oudere metingen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Oudere metingen worden geladen…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Love it, continue</source>
        <translation>Top, ga verder</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Your blood sugar, finally calm.</source>
        <translation>Je bloedsuiker, eindelijk rustig.</translation>
    </message>
    <message>
        <source>Let&apos;s set you up.</source>
        <translation>Laten we alles instellen.</translation>
    </message>
    <message>
        <source>Logging takes one tap.</source>
        <translation>Noteren kost één tik.</translation>
    </message>
    <message>
        <source>Insights you can trust.</source>
        <translation>Inzichten waar je op kunt vertrouwen.</translation>
    </message>
    <message>
        <source>Reminders &amp; health sync, optional.</source>
        <translation>Herinneringen &amp; gezondheidssync, optioneel.</translation>
    </message>
    <message>
        <source>Track every reading in seconds and see the patterns that matter — beautifully, and privately.</source>
        <translation>Noteer elke meting in enkele seconden en zie de patronen die ertoe doen – overzichtelijk en privé.</translation>
    </message>
    <message>
        <source>You can change any of this later in Settings.</source>
        <translation>Je kunt dit later allemaal wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Tap the button and watch a reading land on your line.</source>
        <translation>Tik op de knop en zie een meting op je lijn verschijnen.</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and doesn&apos;t provide medical advice.</source>
        <translation>Tivanel is geen medisch hulpmiddel en geeft geen medisch advies.</translation>
    </message>
    <message>
        <source>Turn them on whenever you like — reminders when you add one, health sync from Settings.</source>
        <translation>Zet ze aan wanneer je wilt – herinneringen wanneer je er een toevoegt, gezondheidssync via Instellingen.</translation>
    </message>
    <message>
        <source>142 — nice!</source>
        <translation>142 – top!</translation>
    </message>
    <message>
        <source>Try it →</source>
        <translation>Probeer het →</translation>
    </message>
    <message>
        <source>Time-in-range and time-of-day patterns, computed on your computer.</source>
        <translation>Tijd in bereik en patronen per dagdeel, berekend op je eigen computer.</translation>
    </message>
    <message>
        <source>No account. No cloud. Your data never leaves your device.</source>
        <translation>Geen account. Geen cloud. Je gegevens verlaten nooit je apparaat.</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Meetherinneringen</translation>
    </message>
    <message>
        <source>Get gentle nudges to check at your best times.</source>
        <translation>Krijg een vriendelijk seintje om op je beste momenten te meten.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gezondheid</translation>
    </message>
    <message>
        <source>Sync readings with your health store, both ways.</source>
        <translation>Synchroniseer metingen met je gezondheidsopslag, in beide richtingen.</translation>
    </message>
</context>
<context>
    <name>ProgressDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Removed %n reading(s).</source>
        <translation>
            <numerusform>%n meting verwijderd.</numerusform>
            <numerusform>%n metingen verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1 that a later import found already here.</source>
        <translation>%1 bewaard die een latere import al aantrof.</translation>
    </message>
</context>
<context>
    <name>QuickLogModel</name>
    <message>
        <source>Edit reading</source>
        <translation>Meting bewerken</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nieuwe meting</translation>
    </message>
    <message>
        <source>Not a number — it won&apos;t be saved.</source>
        <translation>Geen getal – dit wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Use 0 or more.</source>
        <translation>Gebruik 0 of meer.</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Geen waarde</translation>
    </message>
    <message>
        <source>millimoles per litre</source>
        <translation>millimol per liter</translation>
    </message>
    <message>
        <source>milligrams per decilitre</source>
        <translation>milligram per deciliter</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2.</source>
        <translation>Voer een waarde in van %1 tot %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this reading. Please try again.</source>
        <translation>Deze meting kon niet worden opgeslagen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this reading. Please try again.</source>
        <translation>Deze meting kon niet worden verwijderd. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>QuickLogSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter a value</source>
        <translation>Voer een waarde in</translation>
    </message>
    <message>
        <source>Value in %1</source>
        <translation>Waarde in %1</translation>
    </message>
    <message>
        <source>That reading looks unusual — double-check?</source>
        <translation>Deze meting ziet er ongewoon uit – nog even controleren?</translation>
    </message>
    <message>
        <source>Glucose value</source>
        <translation>Glucosewaarde</translation>
    </message>
    <message>
        <source>Decrease value</source>
        <translation>Waarde verlagen</translation>
    </message>
    <message>
        <source>Slide or tap to set</source>
        <translation>Schuif of tik om in te stellen</translation>
    </message>
    <message>
        <source>Increase value</source>
        <translation>Waarde verhogen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Date, %1</source>
        <translation>Datum, %1</translation>
    </message>
    <message>
        <source>Time, %1</source>
        <translation>Tijd, %1</translation>
    </message>
    <message>
        <source>Add details (optional)</source>
        <translation>Details toevoegen (optioneel)</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Situatie</translation>
    </message>
    <message>
        <source>Carbs (g)</source>
        <translation>Koolhydraten (g)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insuline (eenheden)</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Medicatie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Meting verwijderen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM of PM</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Bezig met opslaan…</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Glucose check</source>
        <translation>Glucosemeting</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Log your blood sugar in Tivanel.</source>
        <translation>Noteer je bloedsuiker in Tivanel.</translation>
    </message>
    <message>
        <source> — log it in Tivanel.</source>
        <translation> — noteer het in Tivanel.</translation>
    </message>
    <message>
        <source>Time to check</source>
        <translation>Tijd om te meten</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message>
        <source>Log reading</source>
        <translation>Meting noteren</translation>
    </message>
</context>
<context>
    <name>ReminderEditor</name>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM of PM</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Glucose check</source>
        <translation>Glucosemeting</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Herinnering opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
</context>
<context>
    <name>RemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Add a reminder and Tivanel will nudge you to check at the right times.</source>
        <translation>Voeg een herinnering toe en Tivanel geeft je op de juiste momenten een seintje om te meten.</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Herinnering toevoegen</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Meldingen staan uit</translation>
    </message>
    <message>
        <source>Enable notifications for Tivanel in your system settings so reminders can reach you.</source>
        <translation>Zet meldingen voor Tivanel aan in je systeeminstellingen, zodat herinneringen je kunnen bereiken.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Tivanel — Glucose Report</source>
        <translation>Tivanel – Glucoserapport</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>Afgelopen %n dag · Eenheid: %1</numerusform>
            <numerusform>Afgelopen %n dagen · Eenheid: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings: %1    Average: %2    Lows: %3    Highs: %4</source>
        <translation>Metingen: %1    Gemiddelde: %2    Lage waarden: %3    Hoge waarden: %4</translation>
    </message>
    <message>
        <source>Time in range: %1%   (Low %2% · High %3%)</source>
        <translation>Tijd in bereik: %1%   (Laag %2% · Hoog %3%)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor before making any medical decisions.</source>
        <translation>Gemaakt met Tivanel. Geen medisch hulpmiddel; stelt geen diagnose en behandelt niet. Overleg met je arts voordat je medische beslissingen neemt.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Oudere metingen worden geladen…</translation>
    </message>
    <message>
        <source>Average: none</source>
        <translation>Gemiddelde: geen</translation>
    </message>
    <message>
        <source>Average: %1 %2</source>
        <translation>Gemiddelde: %1 %2</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Metingen: %1</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lows: %1</source>
        <translation>Lage waarden: %1</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Highs: %1</source>
        <translation>Hoge waarden: %1</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>In bereik</translation>
    </message>
    <message>
        <source>In range: %1</source>
        <translation>In bereik: %1</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>Afgelopen %n dag · %1</numerusform>
            <numerusform>Afgelopen %n dagen · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Glucoselijn, 1 meting, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Glucoselijn, %n meting, %1 tot %2 %3</numerusform>
            <numerusform>Glucoselijn, %n metingen, %1 tot %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Doctor Report</source>
        <translation>Artsrapport</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Tivanel Report</source>
        <translation>Tivanel-rapport</translation>
    </message>
    <message>
        <source>Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.</source>
        <translation>Het voorbeeld toont wat je PDF zal bevatten. De voettekst vermeldt dat Tivanel geen medisch hulpmiddel is.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
</context>
<context>
    <name>RestoreModel</name>
    <message>
        <source>Your readings could not be opened, so nothing can be restored into them.</source>
        <translation>Je metingen konden niet worden geopend, dus er kan niets in worden teruggezet.</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Gemaakt op %1</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Streefbereik</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Type diabetes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Health sync</source>
        <translation>Gezondheidssync</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>%n meting toegevoegd.</numerusform>
            <numerusform>%n metingen toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n was er al.</numerusform>
            <numerusform>%n waren er al.</numerusform>
        </translation>
    </message>
    <message>
        <source>Took its settings and added %1.</source>
        <translation>De instellingen ervan overgenomen en %1 toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n herinnering</numerusform>
            <numerusform>%n herinneringen</numerusform>
        </translation>
    </message>
    <message>
        <source>Its settings and reminders could not be taken: %1</source>
        <translation>De instellingen en herinneringen ervan konden niet worden overgenomen: %1</translation>
    </message>
</context>
<context>
    <name>RestoreSheet</name>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Back-up wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>This file can&apos;t be restored: %1</source>
        <translation>Dit bestand kan niet worden teruggezet: %1</translation>
    </message>
    <message>
        <source>Nothing was merged: %1</source>
        <translation>Er is niets samengevoegd: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>In the backup, not here</source>
        <translation>In de back-up, niet hier</translation>
    </message>
    <message>
        <source>Here, not in the backup</source>
        <translation>Hier, niet in de back-up</translation>
    </message>
    <message>
        <source>In both</source>
        <translation>In beide</translation>
    </message>
    <message>
        <source>In the backup, unreadable</source>
        <translation>In de back-up, onleesbaar</translation>
    </message>
    <message>
        <source>Settings and reminders</source>
        <translation>Instellingen en herinneringen</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Afwijkende instellingen</translation>
    </message>
    <message>
        <source>Reminders only in the backup</source>
        <translation>Herinneringen alleen in de back-up</translation>
    </message>
    <message>
        <source>Reminders that differ</source>
        <translation>Afwijkende herinneringen</translation>
    </message>
    <message>
        <source>Also take its settings and reminders</source>
        <translation>Ook de instellingen en herinneringen ervan overnemen</translation>
    </message>
    <message>
        <source>Merge adds the backup&apos;s readings that are not here. Nothing here is changed or deleted.</source>
        <translation>Samenvoegen voegt de metingen uit de back-up toe die hier nog niet staan. Hier wordt niets gewijzigd of verwijderd.</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Wordt samengevoegd…</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ScreenPlaceholder</name>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>SettingsLinkRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation>Opent in je browser</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 aan</translation>
    </message>
    <message>
        <source>No health store is available on this computer.</source>
        <translation>Er is geen gezondheidsopslag beschikbaar op deze computer.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your readings. Please try again.</source>
        <translation>Je metingen konden niet worden verwijderd. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Streefbereik</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Type diabetes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Meetherinneringen</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gezondheid</translation>
    </message>
    <message>
        <source>Sync with health store</source>
        <translation>Gezondheidssync</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Artsrapport exporteren</translation>
    </message>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Alles exporteren (CSV)</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Back-up maken…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Terugzetten…</translation>
    </message>
    <message>
        <source>Import readings…</source>
        <translation>Metingen importeren…</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Imports</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Alle gegevens wissen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contact opnemen</translation>
    </message>
    <message>
        <source>Rate Tivanel</source>
        <translation>Tivanel beoordelen</translation>
    </message>
    <message>
        <source>Share Tivanel</source>
        <translation>Tivanel delen</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Juridisch</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Gebruiksvoorwaarden</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and does not provide medical advice.</source>
        <translation>Tivanel is geen medisch hulpmiddel en geeft geen medisch advies.</translation>
    </message>
    <message>
        <source>Made with care. Your data stays on your device.</source>
        <translation>Met zorg gemaakt. Je gegevens blijven op je apparaat.</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Alle gegevens wissen?</translation>
    </message>
    <message>
        <source>This permanently removes every reading from this device. It cannot be undone.</source>
        <translation>Hiermee worden alle metingen definitief van dit apparaat verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>SetupStep</name>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>What are you tracking?</source>
        <translation>Wat wil je bijhouden?</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Save a copy</source>
        <translation>Kopie opslaan</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 delen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ShareSheetModel</name>
    <message>
        <source>PDF document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>CSV-spreadsheet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Kopie opslaan…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Versturen per e-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file.</source>
        <translation>Het bestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link.</source>
        <translation>De link kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start your e-mail program.</source>
        <translation>Je e-mailprogramma kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the folder.</source>
        <translation>De map kon niet worden getoond.</translation>
    </message>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Het bestand om te kopiëren is er niet meer.</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Kopie opslaan</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Het venster om op te slaan kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>De kopie kon daar niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy.</source>
        <translation>Kopiëren mislukt.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Gekopieerd.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link gekopieerd.</translation>
    </message>
</context>
<context>
    <name>StoreErrorView</name>
    <message>
        <source>Restoring…</source>
        <translation>Wordt teruggezet…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>Tivanel can&apos;t open your readings</source>
        <translation>Tivanel kan je metingen niet openen</translation>
    </message>
    <message>
        <source>The readings file %1 could not be opened. It has been left exactly as it was: nothing was read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.</source>
        <translation>Het metingenbestand %1 kon niet worden geopend. Het is precies gelaten zoals het was: er is niets uit gelezen, gewijzigd of verwijderd. Zet het opzij of zet een back-up terug en start Tivanel daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message>
        <source>Restore from the backup of %1</source>
        <translation>Terugzetten uit de back-up van %1</translation>
    </message>
    <message>
        <source>The damaged files were moved aside, not deleted, in %1: %2.</source>
        <translation>De beschadigde bestanden zijn niet verwijderd maar opzijgezet in %1: %2.</translation>
    </message>
    <message>
        <source>The backup was restored, but the new readings file could not be opened: %1</source>
        <translation>De back-up is teruggezet, maar het nieuwe metingenbestand kon niet worden geopend: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>%n meting uit de back-up hersteld.</numerusform>
            <numerusform>%n metingen uit de back-up hersteld.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the backup: %1</source>
        <translation>De back-up kon niet worden teruggezet: %1</translation>
    </message>
</context>
<context>
    <name>TargetRange</name>
    <message>
        <source>Both targets must be numbers.</source>
        <translation>Beide streefwaarden moeten getallen zijn.</translation>
    </message>
    <message>
        <source>The low target must be at least %1.</source>
        <translation>De ondergrens moet minstens %1 zijn.</translation>
    </message>
    <message>
        <source>The high target must be at most %1.</source>
        <translation>De bovengrens mag hoogstens %1 zijn.</translation>
    </message>
    <message>
        <source>The high target must be at least %1 above the low one.</source>
        <translation>De bovengrens moet minstens %1 boven de ondergrens liggen.</translation>
    </message>
</context>
<context>
    <name>TargetRangeModel</name>
    <message>
        <source>Reset to %1</source>
        <translation>Herstellen naar %1</translation>
    </message>
    <message>
        <source>Type a number for the low target.</source>
        <translation>Typ een getal voor de ondergrens.</translation>
    </message>
    <message>
        <source>Type a number for the high target.</source>
        <translation>Typ een getal voor de bovengrens.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your target range. Please try again.</source>
        <translation>Je streefbereik kon niet worden opgeslagen. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>TargetRangeSheet</name>
    <message>
        <source>Decrease %1</source>
        <translation>Streefwaarde “%1” verlagen</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Streefwaarde “%1” verhogen</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Streefbereik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Readings between the two targets, both included, count as in range everywhere in Tivanel.</source>
        <translation>Metingen tussen de twee streefwaarden, beide inbegrepen, tellen overal in Tivanel als in bereik.</translation>
    </message>
</context>
<context>
    <name>TivanelWidgetEntryView</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap to log</source>
        <translation>Tik om te noteren</translation>
    </message>
    <message>
        <source>Tap to log your
first reading</source>
        <translation>Tik om je eerste
meting te noteren</translation>
    </message>
    <message>
        <source>Time in range %1%</source>
        <translation>Tijd in bereik %1%</translation>
    </message>
</context>
</TS>
