<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Tivanel backups (*.tivanel)</source>
        <translation>Tivanel-Sicherungen (*.tivanel)</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n Messwert</numerusform>
            <numerusform>%n Messwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n Erinnerung</numerusform>
            <numerusform>%n Erinnerungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up %1, %2 and %3 to %4</source>
        <translation>%1, %2 und %3 gesichert in %4</translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n war schon vorhanden</numerusform>
            <numerusform>%n waren schon vorhanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 from %2; %3</source>
        <translation>Würde %1 aus %2 hinzufügen; %3</translation>
    </message>
    <message>
        <source>Added %1 from %2; %3</source>
        <translation>%1 aus %2 hinzugefügt; %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n konnte nicht gelesen werden und würde übersprungen</numerusform>
            <numerusform>, %n konnten nicht gelesen werden und würden übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n konnte nicht gelesen werden und wurde übersprungen</numerusform>
            <numerusform>, %n konnten nicht gelesen werden und wurden übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Would take %1 and add %2</source>
        <translation>Würde %1 übernehmen und %2 hinzufügen</translation>
    </message>
    <message>
        <source>Took %1 and added %2</source>
        <translation>%1 übernommen und %2 hinzugefügt</translation>
    </message>
</context>
<context>
    <name>BackupModel</name>
    <message>
        <source>Backing up…</source>
        <translation>Wird gesichert…</translation>
    </message>
    <message>
        <source>No automatic backup yet.</source>
        <translation>Noch keine automatische Sicherung.</translation>
    </message>
    <message>
        <source>Last backup: %1, %2</source>
        <translation>Letzte Sicherung: %1, %2</translation>
    </message>
    <message>
        <source>Automatic backups are kept on this computer&apos;s disk, beside your readings. “Back up…” puts a copy elsewhere.</source>
        <translation>Automatische Sicherungen liegen auf der Festplatte dieses Computers, neben deinen Messwerten. Mit „Sichern…“ legst du eine Kopie an einem anderen Ort ab.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Der Speichern-Dialog konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up there: choose a folder on this computer.</source>
        <translation>Dort konnte nicht gesichert werden: Wähle einen Ordner auf diesem Computer.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Gesichert in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up: %1</source>
        <translation>Sichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Tivanel backups</source>
        <translation>Tivanel-Sicherungen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file dialog.</source>
        <translation>Der Dateidialog konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file: choose one on this computer.</source>
        <translation>Diese Datei konnte nicht gelesen werden: Wähle eine Datei auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>DesktopShare</name>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Die zu kopierende Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Die Kopie konnte dort nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ExportFiles</name>
    <message>
        <source>Couldn&apos;t create the file: %1.</source>
        <translation>Die Datei konnte nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file. Please try again.</source>
        <translation>Die Datei konnte nicht erstellt werden. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file (%1). Please try again.</source>
        <translation>Die Datei konnte nicht erstellt werden (%1). Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>Glucose</name>
    <message>
        <source>Fasting</source>
        <translation>Nüchtern</translation>
    </message>
    <message>
        <source>Before meal</source>
        <translation>Vor dem Essen</translation>
    </message>
    <message>
        <source>After meal</source>
        <translation>Nach dem Essen</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Schlafenszeit</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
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
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Im Zielbereich</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Typ 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <translation>Typ 2</translation>
    </message>
    <message>
        <source>Prediabetes</source>
        <translation>Prädiabetes</translation>
    </message>
    <message>
        <source>Gestational</source>
        <translation>Gestationsdiabetes</translation>
    </message>
    <message>
        <source>Just tracking</source>
        <translation>Nur beobachten</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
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
        <translation>Hier erscheinen deine erfassten Messwerte.</translation>
    </message>
    <message>
        <source>No readings match these filters.</source>
        <translation>Keine Messwerte passen zu diesen Filtern.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>%1 · avg %2</source>
        <translation>%1 · Ø %2</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Messwert löschen</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Search readings</source>
        <translation>Messwerte durchsuchen</translation>
    </message>
</context>
<context>
    <name>HomeChartCard</name>
    <message>
        <source>Chart range</source>
        <translation>Zeitraum des Diagramms</translation>
    </message>
    <message>
        <source>No readings in this range yet.</source>
        <translation>Noch keine Messwerte in diesem Zeitraum.</translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Glukoseverlauf, 1 Messwert, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Glukoseverlauf, %n Messwert, %1 bis %2 %3</numerusform>
            <numerusform>Glukoseverlauf, %n Messwerte, %1 bis %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message>
        <source>Good morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Guten Tag</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Guten Abend</translation>
    </message>
    <message>
        <source>Good night</source>
        <translation>Hallo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Logging streak, %1</source>
        <translation>Erfassungsserie, %1</translation>
    </message>
    <message>
        <source>Latest reading, %1, %2, %3</source>
        <translation>Letzter Messwert, %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Latest reading</source>
        <translation>Letzter Messwert</translation>
    </message>
    <message>
        <source>Log your first reading to see your line come alive.</source>
        <translation>Erfasse deinen ersten Messwert und sieh zu, wie dein Verlauf entsteht.</translation>
    </message>
    <message>
        <source>Add reading</source>
        <translation>Messwert hinzufügen</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Zeit im Zielbereich</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Außerhalb des Zielbereichs</translation>
    </message>
    <message>
        <source>Readings today</source>
        <translation>Messwerte heute</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Ältere Messwerte werden geladen…</translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n Messwert</numerusform>
            <numerusform>%1 · %n Messwerte</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Der Import konnte nicht rückgängig gemacht werden. Deine Messwerte sind unverändert.</translation>
    </message>
</context>
<context>
    <name>ImportSheet</name>
    <message>
        <source>Import readings</source>
        <translation>Messwerte importieren</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.json *.jsonl)</source>
        <translation>Exporte (*.csv *.txt *.tsv *.json *.jsonl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the file to import in the dialog.</source>
        <translation>Wähle im Dialog die Datei, die importiert werden soll.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>New readings</source>
        <translation>Neue Messwerte</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Schon vorhanden</translation>
    </message>
    <message>
        <source>Events joined</source>
        <translation>Einträge verknüpft</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Zeilen übersprungen</translation>
    </message>
    <message>
        <source>Hide skipped rows</source>
        <translation>Übersprungene Zeilen ausblenden</translation>
    </message>
    <message>
        <source>Show skipped rows</source>
        <translation>Übersprungene Zeilen anzeigen</translation>
    </message>
    <message>
        <source>Day and month</source>
        <translation>Tag und Monat</translation>
    </message>
    <message>
        <source>Day and month order</source>
        <translation>Reihenfolge von Tag und Monat</translation>
    </message>
    <message>
        <source>The file does not say which comes first. Check the dates above.</source>
        <translation>Die Datei gibt nicht an, was zuerst steht. Prüfe die Datumsangaben oben.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>The file&apos;s times carry no zone: they are read in this one.</source>
        <translation>Die Uhrzeiten in der Datei haben keine Zeitzone und werden in dieser gelesen.</translation>
    </message>
    <message>
        <source>Daily averages</source>
        <translation>Tagesdurchschnitte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Dieser Computer (%1)</translation>
    </message>
    <message>
        <source>Readings moved forward past the hour the clocks skip: %1.</source>
        <translation>Messwerte, die hinter die bei der Zeitumstellung übersprungene Stunde verschoben wurden: %1.</translation>
    </message>
    <message>
        <source>Readings in the hour the clocks repeat, each kept: %1.</source>
        <translation>Messwerte in der bei der Zeitumstellung doppelten Stunde, alle behalten: %1.</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Tag zuerst</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Monat zuerst</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>No new readings to show</source>
        <translation>Keine neuen Messwerte zum Anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest year, %1: %2</source>
        <translation>Das neueste Jahr, %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>%n Messwert importieren</numerusform>
            <numerusform>%n Messwerte importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>%1 von %n Messwert importiert</numerusform>
            <numerusform>%1 von %n Messwerten importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Undoing the import…</source>
        <translation>Import wird rückgängig gemacht…</translation>
    </message>
    <message>
        <source>Exports (CSV, text, JSON)</source>
        <translation>Exporte (CSV, Text, JSON)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>JSON-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Messwerte importieren</translation>
    </message>
    <message>
        <source>The desktop&apos;s file dialog could not be opened.</source>
        <translation>Der Dateidialog des Systems konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Only files on this computer can be imported.</source>
        <translation>Nur Dateien auf diesem Computer können importiert werden.</translation>
    </message>
    <message>
        <source>The readings are not open.</source>
        <translation>Die Messwerte sind nicht geöffnet.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Diese Datei kann nicht importiert werden: %1.</translation>
    </message>
    <message>
        <source>Import cancelled. Nothing was written.</source>
        <translation>Import abgebrochen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the readings. Nothing was written.</source>
        <translation>Die Messwerte konnten nicht importiert werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Nothing new to import: these readings are already here.</source>
        <translation>Nichts Neues zu importieren: Diese Messwerte sind schon vorhanden.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>%n Messwert importiert.</numerusform>
            <numerusform>%n Messwerte importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Der Import konnte nicht rückgängig gemacht werden. Deine Messwerte sind unverändert.</translation>
    </message>
</context>
<context>
    <name>ImportsSheet</name>
    <message>
        <source>Imports</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No imports yet. Bring readings in with Import readings… in Settings.</source>
        <translation>Noch keine Importe. Hole Messwerte mit „Messwerte importieren…“ in den Einstellungen herein.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <translation>Import von %1 rückgängig machen</translation>
    </message>
</context>
<context>
    <name>InsightsEngine</name>
    <message>
        <source>Morning</source>
        <translation>Morgens</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Mittags</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abends</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nachts</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message>
        <source>Time in range: %1, %2, %3</source>
        <translation>Zeit im Zielbereich: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: no readings</source>
        <translation>%1: keine Messwerte</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Zeit im Zielbereich</translation>
    </message>
    <message>
        <source>Time-of-day pattern</source>
        <translation>Muster nach Tageszeit</translation>
    </message>
    <message>
        <source>Meal impact</source>
        <translation>Anstieg nach dem Essen</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Arztbericht exportieren</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Ältere Messwerte werden geladen…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>Log a few more readings and your patterns will appear here (we need at least 3).</source>
        <translation>Erfasse noch ein paar Messwerte, dann erscheinen hier deine Muster (wir brauchen mindestens 3).</translation>
    </message>
    <message>
        <source>Tag readings as “Before meal” and “After meal” to see your typical spike.</source>
        <translation>Markiere Messwerte mit „Vor dem Essen“ und „Nach dem Essen“, um deinen typischen Anstieg nach dem Essen zu sehen.</translation>
    </message>
    <message>
        <source>Average change from before-meal to after-meal readings.</source>
        <translation>Durchschnittliche Veränderung von den Werten vor dem Essen zu denen nach dem Essen.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Im Zielbereich</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Steadiest in the %1; most out-of-range in the %2.</source>
        <translation>Deine Werte sind %1 am stabilsten und %2 am häufigsten außerhalb des Zielbereichs.</translation>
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
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Log a reading</source>
        <translation>Messwert erfassen</translation>
    </message>
</context>
<context>
    <name>MainTabController</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MainTabView</name>
    <message>
        <source>Share Tivanel</source>
        <translation>Tivanel teilen</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Neuer Messwert</translation>
    </message>
    <message>
        <source>Edit reading</source>
        <translation>Messwert bearbeiten</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zielbereich</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Messwerte importieren</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Enjoying Tivanel?</source>
        <translation>Gefällt dir Tivanel?</translation>
    </message>
    <message>
        <source>Rate in Software</source>
        <translation>In Software bewerten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>OlderReadingsNote</name>
    <message>
        <source>Couldn&apos;t load older readings.</source>
        <translation>Ältere Messwerte konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Ältere Messwerte werden geladen…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Love it, continue</source>
        <translation>Super, weiter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Your blood sugar, finally calm.</source>
        <translation>Dein Blutzucker, endlich entspannt.</translation>
    </message>
    <message>
        <source>Let&apos;s set you up.</source>
        <translation>Lass uns alles einrichten.</translation>
    </message>
    <message>
        <source>Logging takes one tap.</source>
        <translation>Erfassen mit einem Tippen.</translation>
    </message>
    <message>
        <source>Insights you can trust.</source>
        <translation>Analysen, denen du vertrauen kannst.</translation>
    </message>
    <message>
        <source>Reminders &amp; health sync, optional.</source>
        <translation>Erinnerungen &amp; Gesundheits-Sync, optional.</translation>
    </message>
    <message>
        <source>Track every reading in seconds and see the patterns that matter — beautifully, and privately.</source>
        <translation>Erfasse jeden Messwert in Sekunden und erkenne die Muster, die zählen – übersichtlich und privat.</translation>
    </message>
    <message>
        <source>You can change any of this later in Settings.</source>
        <translation>Du kannst all das später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Tap the button and watch a reading land on your line.</source>
        <translation>Tippe auf die Schaltfläche und sieh zu, wie ein Messwert in deinem Verlauf landet.</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and doesn&apos;t provide medical advice.</source>
        <translation>Tivanel ist kein Medizinprodukt und gibt keine medizinischen Ratschläge.</translation>
    </message>
    <message>
        <source>Turn them on whenever you like — reminders when you add one, health sync from Settings.</source>
        <translation>Schalte sie ein, wann du willst – Erinnerungen beim Hinzufügen, Gesundheits-Sync in den Einstellungen.</translation>
    </message>
    <message>
        <source>142 — nice!</source>
        <translation>142 – super!</translation>
    </message>
    <message>
        <source>Try it →</source>
        <translation>Probier’s aus →</translation>
    </message>
    <message>
        <source>Time-in-range and time-of-day patterns, computed on your computer.</source>
        <translation>Zeit im Zielbereich und Muster nach Tageszeit, berechnet auf deinem Computer.</translation>
    </message>
    <message>
        <source>No account. No cloud. Your data never leaves your device.</source>
        <translation>Kein Konto. Keine Cloud. Deine Daten verlassen nie dein Gerät.</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Messerinnerungen</translation>
    </message>
    <message>
        <source>Get gentle nudges to check at your best times.</source>
        <translation>Sanfte Hinweise, zu deinen besten Zeiten zu messen.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Sync readings with your health store, both ways.</source>
        <translation>Synchronisiere Messwerte mit deinem Gesundheitsspeicher, in beide Richtungen.</translation>
    </message>
</context>
<context>
    <name>ProgressDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Removed %n reading(s).</source>
        <translation>
            <numerusform>%n Messwert entfernt.</numerusform>
            <numerusform>%n Messwerte entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1 that a later import found already here.</source>
        <translation>%1 behalten, die ein späterer Import schon vorgefunden hat.</translation>
    </message>
</context>
<context>
    <name>QuickLogModel</name>
    <message>
        <source>Edit reading</source>
        <translation>Messwert bearbeiten</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Neuer Messwert</translation>
    </message>
    <message>
        <source>Not a number — it won&apos;t be saved.</source>
        <translation>Keine Zahl – wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Use 0 or more.</source>
        <translation>Verwende 0 oder mehr.</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <source>millimoles per litre</source>
        <translation>Millimol pro Liter</translation>
    </message>
    <message>
        <source>milligrams per decilitre</source>
        <translation>Milligramm pro Deziliter</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2.</source>
        <translation>Gib einen Wert von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this reading. Please try again.</source>
        <translation>Dieser Messwert konnte nicht gespeichert werden. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this reading. Please try again.</source>
        <translation>Dieser Messwert konnte nicht gelöscht werden. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>QuickLogSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter a value</source>
        <translation>Gib einen Wert ein</translation>
    </message>
    <message>
        <source>Value in %1</source>
        <translation>Wert in %1</translation>
    </message>
    <message>
        <source>That reading looks unusual — double-check?</source>
        <translation>Dieser Wert sieht ungewöhnlich aus – noch mal prüfen?</translation>
    </message>
    <message>
        <source>Glucose value</source>
        <translation>Glukosewert</translation>
    </message>
    <message>
        <source>Decrease value</source>
        <translation>Wert verringern</translation>
    </message>
    <message>
        <source>Slide or tap to set</source>
        <translation>Zum Einstellen schieben oder tippen</translation>
    </message>
    <message>
        <source>Increase value</source>
        <translation>Wert erhöhen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date, %1</source>
        <translation>Datum, %1</translation>
    </message>
    <message>
        <source>Time, %1</source>
        <translation>Uhrzeit, %1</translation>
    </message>
    <message>
        <source>Add details (optional)</source>
        <translation>Details hinzufügen (optional)</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Carbs (g)</source>
        <translation>Kohlenhydrate (g)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulin (Einheiten)</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Messwert löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM oder PM</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Glucose check</source>
        <translation>Glukosemessung</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Log your blood sugar in Tivanel.</source>
        <translation>Erfasse deinen Blutzucker in Tivanel.</translation>
    </message>
    <message>
        <source> — log it in Tivanel.</source>
        <translation> — jetzt in Tivanel erfassen.</translation>
    </message>
    <message>
        <source>Time to check</source>
        <translation>Zeit zum Messen</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message>
        <source>Log reading</source>
        <translation>Messwert erfassen</translation>
    </message>
</context>
<context>
    <name>ReminderEditor</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM oder PM</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Glucose check</source>
        <translation>Glukosemessung</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Erinnerung speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Add a reminder and Tivanel will nudge you to check at the right times.</source>
        <translation>Füge eine Erinnerung hinzu, und Tivanel erinnert dich zur richtigen Zeit ans Messen.</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Mitteilungen sind aus</translation>
    </message>
    <message>
        <source>Enable notifications for Tivanel in your system settings so reminders can reach you.</source>
        <translation>Erlaube Mitteilungen für Tivanel in deinen Systemeinstellungen, damit dich Erinnerungen erreichen.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Tivanel — Glucose Report</source>
        <translation>Tivanel – Glukosebericht</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>Letzter %n Tag · Einheit: %1</numerusform>
            <numerusform>Letzte %n Tage · Einheit: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings: %1    Average: %2    Lows: %3    Highs: %4</source>
        <translation>Messwerte: %1    Durchschnitt: %2    Niedrige Werte: %3    Hohe Werte: %4</translation>
    </message>
    <message>
        <source>Time in range: %1%   (Low %2% · High %3%)</source>
        <translation>Zeit im Zielbereich: %1 %   (Niedrig %2 % · Hoch %3 %)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor before making any medical decisions.</source>
        <translation>Erstellt mit Tivanel. Kein Medizinprodukt; dient nicht der Diagnose oder Behandlung. Sprich vor jeder medizinischen Entscheidung mit deiner Ärztin oder deinem Arzt.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Ältere Messwerte werden geladen…</translation>
    </message>
    <message>
        <source>Average: none</source>
        <translation>Durchschnitt: keiner</translation>
    </message>
    <message>
        <source>Average: %1 %2</source>
        <translation>Durchschnitt: %1 %2</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Messwerte: %1</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lows: %1</source>
        <translation>Niedrige Werte: %1</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highs: %1</source>
        <translation>Hohe Werte: %1</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Im Ziel</translation>
    </message>
    <message>
        <source>In range: %1</source>
        <translation>Im Zielbereich: %1</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>Letzter %n Tag · %1</numerusform>
            <numerusform>Letzte %n Tage · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Glukoseverlauf, 1 Messwert, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Glukoseverlauf, %n Messwert, %1 bis %2 %3</numerusform>
            <numerusform>Glukoseverlauf, %n Messwerte, %1 bis %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Doctor Report</source>
        <translation>Arztbericht</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Tivanel Report</source>
        <translation>Tivanel-Bericht</translation>
    </message>
    <message>
        <source>Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.</source>
        <translation>Die Vorschau zeigt, was dein PDF enthalten wird. Die Fußzeile enthält den Hinweis, dass Tivanel kein Medizinprodukt ist.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
</context>
<context>
    <name>RestoreModel</name>
    <message>
        <source>Your readings could not be opened, so nothing can be restored into them.</source>
        <translation>Deine Messwerte konnten nicht geöffnet werden, daher kann nichts in sie wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zielbereich</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Diabetestyp</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Health sync</source>
        <translation>Gesundheits-Sync</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>%n Messwert hinzugefügt.</numerusform>
            <numerusform>%n Messwerte hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n war schon vorhanden.</numerusform>
            <numerusform>%n waren schon vorhanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Took its settings and added %1.</source>
        <translation>Einstellungen der Sicherung übernommen und %1 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n Erinnerung</numerusform>
            <numerusform>%n Erinnerungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Its settings and reminders could not be taken: %1</source>
        <translation>Die Einstellungen und Erinnerungen der Sicherung konnten nicht übernommen werden: %1</translation>
    </message>
</context>
<context>
    <name>RestoreSheet</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Sicherung wird geprüft…</translation>
    </message>
    <message>
        <source>This file can&apos;t be restored: %1</source>
        <translation>Diese Datei kann nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>Nothing was merged: %1</source>
        <translation>Nichts wurde zusammengeführt: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>In the backup, not here</source>
        <translation>In der Sicherung, nicht hier</translation>
    </message>
    <message>
        <source>Here, not in the backup</source>
        <translation>Hier, nicht in der Sicherung</translation>
    </message>
    <message>
        <source>In both</source>
        <translation>In beiden</translation>
    </message>
    <message>
        <source>In the backup, unreadable</source>
        <translation>In der Sicherung, unlesbar</translation>
    </message>
    <message>
        <source>Settings and reminders</source>
        <translation>Einstellungen und Erinnerungen</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Abweichende Einstellungen</translation>
    </message>
    <message>
        <source>Reminders only in the backup</source>
        <translation>Erinnerungen nur in der Sicherung</translation>
    </message>
    <message>
        <source>Reminders that differ</source>
        <translation>Abweichende Erinnerungen</translation>
    </message>
    <message>
        <source>Also take its settings and reminders</source>
        <translation>Auch Einstellungen und Erinnerungen der Sicherung übernehmen</translation>
    </message>
    <message>
        <source>Merge adds the backup&apos;s readings that are not here. Nothing here is changed or deleted.</source>
        <translation>Zusammenführen fügt die Messwerte der Sicherung hinzu, die hier fehlen. Hier wird nichts geändert oder gelöscht.</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Wird zusammengeführt…</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ScreenPlaceholder</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SettingsLinkRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation>Wird in deinem Browser geöffnet</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>No health store is available on this computer.</source>
        <translation>Auf diesem Computer ist kein Gesundheitsspeicher verfügbar.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your readings. Please try again.</source>
        <translation>Deine Messwerte konnten nicht gelöscht werden. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zielbereich</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Diabetestyp</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Messerinnerungen</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Sync with health store</source>
        <translation>Gesundheits-Sync</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Arztbericht exportieren</translation>
    </message>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Alles exportieren (CSV)</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Sichern…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Import readings…</source>
        <translation>Messwerte importieren…</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Rate Tivanel</source>
        <translation>Tivanel bewerten</translation>
    </message>
    <message>
        <source>Share Tivanel</source>
        <translation>Tivanel teilen</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and does not provide medical advice.</source>
        <translation>Tivanel ist kein Medizinprodukt und gibt keine medizinischen Ratschläge.</translation>
    </message>
    <message>
        <source>Made with care. Your data stays on your device.</source>
        <translation>Mit Sorgfalt gemacht. Deine Daten bleiben auf deinem Gerät.</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Alle Daten löschen?</translation>
    </message>
    <message>
        <source>This permanently removes every reading from this device. It cannot be undone.</source>
        <translation>Dadurch werden alle Messwerte endgültig von diesem Gerät entfernt. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>SetupStep</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>What are you tracking?</source>
        <translation>Was möchtest du verfolgen?</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Save a copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 teilen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ShareSheetModel</name>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Kopie speichern…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link.</source>
        <translation>Der Link konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start your e-mail program.</source>
        <translation>Dein E-Mail-Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the folder.</source>
        <translation>Der Ordner konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Die zu kopierende Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Der Speichern-Dialog konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Die Kopie konnte dort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Gespeichert in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy.</source>
        <translation>Kopieren fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link kopiert.</translation>
    </message>
</context>
<context>
    <name>StoreErrorView</name>
    <message>
        <source>Restoring…</source>
        <translation>Wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>Tivanel can&apos;t open your readings</source>
        <translation>Tivanel kann deine Messwerte nicht öffnen</translation>
    </message>
    <message>
        <source>The readings file %1 could not be opened. It has been left exactly as it was: nothing was read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.</source>
        <translation>Die Messwertdatei %1 konnte nicht geöffnet werden. Sie wurde genau so belassen, wie sie war: Nichts wurde daraus gelesen, geändert oder gelöscht. Verschiebe sie an einen anderen Ort oder stelle eine Sicherung wieder her und starte Tivanel dann erneut.</translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message>
        <source>Restore from the backup of %1</source>
        <translation>Aus der Sicherung vom %1 wiederherstellen</translation>
    </message>
    <message>
        <source>The damaged files were moved aside, not deleted, in %1: %2.</source>
        <translation>Die beschädigten Dateien wurden nicht gelöscht, sondern nach %1 verschoben: %2.</translation>
    </message>
    <message>
        <source>The backup was restored, but the new readings file could not be opened: %1</source>
        <translation>Die Sicherung wurde wiederhergestellt, aber die neue Messwertdatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>%n Messwert aus der Sicherung wiederhergestellt.</numerusform>
            <numerusform>%n Messwerte aus der Sicherung wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the backup: %1</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>TargetRange</name>
    <message>
        <source>Both targets must be numbers.</source>
        <translation>Beide Zielwerte müssen Zahlen sein.</translation>
    </message>
    <message>
        <source>The low target must be at least %1.</source>
        <translation>Der untere Zielwert muss mindestens %1 betragen.</translation>
    </message>
    <message>
        <source>The high target must be at most %1.</source>
        <translation>Der obere Zielwert darf höchstens %1 betragen.</translation>
    </message>
    <message>
        <source>The high target must be at least %1 above the low one.</source>
        <translation>Der obere Zielwert muss mindestens %1 über dem unteren liegen.</translation>
    </message>
</context>
<context>
    <name>TargetRangeModel</name>
    <message>
        <source>Reset to %1</source>
        <translation>Zurücksetzen auf %1</translation>
    </message>
    <message>
        <source>Type a number for the low target.</source>
        <translation>Gib eine Zahl für den unteren Zielwert ein.</translation>
    </message>
    <message>
        <source>Type a number for the high target.</source>
        <translation>Gib eine Zahl für den oberen Zielwert ein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your target range. Please try again.</source>
        <translation>Dein Zielbereich konnte nicht gespeichert werden. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>TargetRangeSheet</name>
    <message>
        <source>Decrease %1</source>
        <translation>Zielwert „%1“ verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Zielwert „%1“ erhöhen</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zielbereich</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Readings between the two targets, both included, count as in range everywhere in Tivanel.</source>
        <translation>Messwerte zwischen den beiden Zielwerten, beide eingeschlossen, gelten überall in Tivanel als im Zielbereich.</translation>
    </message>
</context>
<context>
    <name>TivanelWidgetEntryView</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap to log</source>
        <translation>Jetzt erfassen</translation>
    </message>
    <message>
        <source>Tap to log your
first reading</source>
        <translation>Ersten Messwert
jetzt erfassen</translation>
    </message>
    <message>
        <source>Time in range %1%</source>
        <translation>Zeit im Zielbereich %1 %</translation>
    </message>
</context>
</TS>
