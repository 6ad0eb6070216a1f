<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Backup</translation>
    </message>
    <message>
        <source>Tivanel backups (*.tivanel)</source>
        <translation>Backup di Tivanel (*.tivanel)</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n misurazione</numerusform>
            <numerusform>%n misurazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n impostazione</numerusform>
            <numerusform>%n impostazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n promemoria</numerusform>
            <numerusform>%n promemoria</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up %1, %2 and %3 to %4</source>
        <translation>Backup di %1, %2 e %3 in %4</translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n era già presente</numerusform>
            <numerusform>%n erano già presenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 from %2; %3</source>
        <translation>Da aggiungere: %1 da %2; %3</translation>
    </message>
    <message>
        <source>Added %1 from %2; %3</source>
        <translation>Aggiunto: %1 da %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n illeggibile verrebbe saltata</numerusform>
            <numerusform>, %n illeggibili verrebbero saltate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n illeggibile è stata saltata</numerusform>
            <numerusform>, %n illeggibili sono state saltate</numerusform>
        </translation>
    </message>
    <message>
        <source>Would take %1 and add %2</source>
        <translation>Da riprendere: %1; da aggiungere: %2</translation>
    </message>
    <message>
        <source>Took %1 and added %2</source>
        <translation>Ripreso: %1; aggiunto: %2</translation>
    </message>
</context>
<context>
    <name>BackupModel</name>
    <message>
        <source>Backing up…</source>
        <translation>Backup in corso…</translation>
    </message>
    <message>
        <source>No automatic backup yet.</source>
        <translation>Ancora nessun backup automatico.</translation>
    </message>
    <message>
        <source>Last backup: %1, %2</source>
        <translation>Ultimo backup: %1, %2</translation>
    </message>
    <message>
        <source>Automatic backups are kept on this computer&apos;s disk, beside your readings. “Back up…” puts a copy elsewhere.</source>
        <translation>I backup automatici sono conservati sul disco di questo computer, accanto alle tue misurazioni. “Esegui backup…” ne salva una copia altrove.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Impossibile aprire la finestra di salvataggio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up there: choose a folder on this computer.</source>
        <translation>Impossibile eseguire il backup lì: scegli una cartella su questo computer.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Backup salvato in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up: %1</source>
        <translation>Backup non riuscito: %1</translation>
    </message>
    <message>
        <source>Tivanel backups</source>
        <translation>Backup di Tivanel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file dialog.</source>
        <translation>Impossibile aprire la finestra di selezione file.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file: choose one on this computer.</source>
        <translation>Impossibile leggere il file: scegline uno su questo computer.</translation>
    </message>
</context>
<context>
    <name>DesktopShare</name>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Il file da copiare non esiste più.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Impossibile salvare la copia lì.</translation>
    </message>
</context>
<context>
    <name>ExportFiles</name>
    <message>
        <source>Couldn&apos;t create the file: %1.</source>
        <translation>Impossibile creare il file: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file. Please try again.</source>
        <translation>Impossibile creare il file. Riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file (%1). Please try again.</source>
        <translation>Impossibile creare il file (%1). Riprova.</translation>
    </message>
</context>
<context>
    <name>Glucose</name>
    <message>
        <source>Fasting</source>
        <translation>A digiuno</translation>
    </message>
    <message>
        <source>Before meal</source>
        <translation>Prima del pasto</translation>
    </message>
    <message>
        <source>After meal</source>
        <translation>Dopo il pasto</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Prima di dormire</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Attività fisica</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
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
        <translation>Basso</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>In range</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Tipo 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <translation>Tipo 2</translation>
    </message>
    <message>
        <source>Prediabetes</source>
        <translation>Prediabete</translation>
    </message>
    <message>
        <source>Gestational</source>
        <translation>Gestazionale</translation>
    </message>
    <message>
        <source>Just tracking</source>
        <translation>Solo monitoraggio</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Your logged readings will appear here.</source>
        <translation>Qui compariranno le misurazioni che registri.</translation>
    </message>
    <message>
        <source>No readings match these filters.</source>
        <translation>Nessuna misurazione corrisponde a questi filtri.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message>
        <source>%1 · avg %2</source>
        <translation>%1 · media %2</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Elimina misurazione</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Search readings</source>
        <translation>Cerca misurazioni</translation>
    </message>
</context>
<context>
    <name>HomeChartCard</name>
    <message>
        <source>Chart range</source>
        <translation>Periodo del grafico</translation>
    </message>
    <message>
        <source>No readings in this range yet.</source>
        <translation>Ancora nessuna misurazione in questo periodo.</translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Curva glicemica, 1 misurazione, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Curva glicemica, %n misurazione, da %1 a %2 %3</numerusform>
            <numerusform>Curva glicemica, %n misurazioni, da %1 a %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message>
        <source>Good morning</source>
        <translation>Buongiorno</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Buon pomeriggio</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Buonasera</translation>
    </message>
    <message>
        <source>Good night</source>
        <translation>Buonanotte</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Logging streak, %1</source>
        <translation>Giorni consecutivi di registrazione, %1</translation>
    </message>
    <message>
        <source>Latest reading, %1, %2, %3</source>
        <translation>Ultima misurazione, %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Latest reading</source>
        <translation>Ultima misurazione</translation>
    </message>
    <message>
        <source>Log your first reading to see your line come alive.</source>
        <translation>Registra la tua prima misurazione e guarda la tua curva prendere vita.</translation>
    </message>
    <message>
        <source>Add reading</source>
        <translation>Aggiungi misurazione</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tempo in range</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuori range</translation>
    </message>
    <message>
        <source>Readings today</source>
        <translation>Misurazioni di oggi</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Caricamento delle misurazioni meno recenti…</translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n misurazione</numerusform>
            <numerusform>%1 · %n misurazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullata</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Impossibile annullare l&apos;importazione. Le tue misurazioni non sono cambiate.</translation>
    </message>
</context>
<context>
    <name>ImportSheet</name>
    <message>
        <source>Import readings</source>
        <translation>Importa misurazioni</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.json *.jsonl)</source>
        <translation>Esportazioni (*.csv *.txt *.tsv *.json *.jsonl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose the file to import in the dialog.</source>
        <translation>Scegli il file da importare nella finestra di dialogo.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>New readings</source>
        <translation>Nuove misurazioni</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Già presenti</translation>
    </message>
    <message>
        <source>Events joined</source>
        <translation>Eventi abbinati</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Righe saltate</translation>
    </message>
    <message>
        <source>Hide skipped rows</source>
        <translation>Nascondi righe saltate</translation>
    </message>
    <message>
        <source>Show skipped rows</source>
        <translation>Mostra righe saltate</translation>
    </message>
    <message>
        <source>Day and month</source>
        <translation>Giorno e mese</translation>
    </message>
    <message>
        <source>Day and month order</source>
        <translation>Ordine di giorno e mese</translation>
    </message>
    <message>
        <source>The file does not say which comes first. Check the dates above.</source>
        <translation>Il file non indica quale viene prima. Controlla le date qui sopra.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>The file&apos;s times carry no zone: they are read in this one.</source>
        <translation>Gli orari del file non indicano un fuso: vengono letti in questo.</translation>
    </message>
    <message>
        <source>Daily averages</source>
        <translation>Medie giornaliere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla importazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Questo computer (%1)</translation>
    </message>
    <message>
        <source>Readings moved forward past the hour the clocks skip: %1.</source>
        <translation>Misurazioni spostate dopo l&apos;ora saltata al passaggio all&apos;ora legale: %1.</translation>
    </message>
    <message>
        <source>Readings in the hour the clocks repeat, each kept: %1.</source>
        <translation>Misurazioni nell&apos;ora ripetuta al ritorno all&apos;ora solare, tutte conservate: %1.</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Prima il giorno</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Prima il mese</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Non indicata</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altre %1</translation>
    </message>
    <message>
        <source>No new readings to show</source>
        <translation>Nessuna nuova misurazione da mostrare</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest year, %1: %2</source>
        <translation>L&apos;ultimo anno, %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>Importa %n misurazione</numerusform>
            <numerusform>Importa %n misurazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>Importate %1 su %n misurazione</numerusform>
            <numerusform>Importate %1 su %n misurazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Undoing the import…</source>
        <translation>Annullamento dell&apos;importazione…</translation>
    </message>
    <message>
        <source>Exports (CSV, text, JSON)</source>
        <translation>Esportazioni (CSV, testo, JSON)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>File JSON</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importa misurazioni</translation>
    </message>
    <message>
        <source>The desktop&apos;s file dialog could not be opened.</source>
        <translation>Impossibile aprire la finestra di selezione file del desktop.</translation>
    </message>
    <message>
        <source>Only files on this computer can be imported.</source>
        <translation>Si possono importare solo file presenti su questo computer.</translation>
    </message>
    <message>
        <source>The readings are not open.</source>
        <translation>Le misurazioni non sono aperte.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Questo file non può essere importato: %1.</translation>
    </message>
    <message>
        <source>Import cancelled. Nothing was written.</source>
        <translation>Importazione annullata. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the readings. Nothing was written.</source>
        <translation>Impossibile importare le misurazioni. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Nothing new to import: these readings are already here.</source>
        <translation>Niente di nuovo da importare: queste misurazioni sono già presenti.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>Importata %n misurazione.</numerusform>
            <numerusform>Importate %n misurazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Impossibile annullare l&apos;importazione. Le tue misurazioni non sono cambiate.</translation>
    </message>
</context>
<context>
    <name>ImportsSheet</name>
    <message>
        <source>Imports</source>
        <translation>Importazioni</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>No imports yet. Bring readings in with Import readings… in Settings.</source>
        <translation>Ancora nessuna importazione. Aggiungi misurazioni con “Importa misurazioni…” in Impostazioni.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <translation>Annulla l&apos;importazione di %1</translation>
    </message>
</context>
<context>
    <name>InsightsEngine</name>
    <message>
        <source>Morning</source>
        <translation>Mattina</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Pomeriggio</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message>
        <source>Time in range: %1, %2, %3</source>
        <translation>Tempo in range: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: no readings</source>
        <translation>%1: nessuna misurazione</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tempo in range</translation>
    </message>
    <message>
        <source>Time-of-day pattern</source>
        <translation>Andamento nella giornata</translation>
    </message>
    <message>
        <source>Meal impact</source>
        <translation>Effetto dei pasti</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Esporta report per il medico</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Caricamento delle misurazioni meno recenti…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 giorni</translation>
    </message>
    <message>
        <source>Log a few more readings and your patterns will appear here (we need at least 3).</source>
        <translation>Registra ancora qualche misurazione e qui compariranno le tue tendenze (ne servono almeno 3).</translation>
    </message>
    <message>
        <source>Tag readings as “Before meal” and “After meal” to see your typical spike.</source>
        <translation>Contrassegna le misurazioni come “Prima del pasto” e “Dopo il pasto” per vedere il tuo rialzo tipico dopo i pasti.</translation>
    </message>
    <message>
        <source>Average change from before-meal to after-meal readings.</source>
        <translation>Variazione media tra le misurazioni prima e dopo il pasto.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>In range</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Steadiest in the %1; most out-of-range in the %2.</source>
        <translation>Fascia più stabile: %1; più spesso fuori range: %2.</translation>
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
        <translation>Schede</translation>
    </message>
    <message>
        <source>Log a reading</source>
        <translation>Registra una misurazione</translation>
    </message>
</context>
<context>
    <name>MainTabController</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>MainTabView</name>
    <message>
        <source>Share Tivanel</source>
        <translation>Condividi Tivanel</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nuova misurazione</translation>
    </message>
    <message>
        <source>Edit reading</source>
        <translation>Modifica misurazione</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Range target</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importa misurazioni</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importazioni</translation>
    </message>
    <message>
        <source>Enjoying Tivanel?</source>
        <translation>Ti piace Tivanel?</translation>
    </message>
    <message>
        <source>Rate in Software</source>
        <translation>Valuta in Software</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>OlderReadingsNote</name>
    <message>
        <source>Couldn&apos;t load older readings.</source>
        <translation>Impossibile caricare le misurazioni meno recenti.</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Caricamento delle misurazioni meno recenti…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Love it, continue</source>
        <translation>Mi piace, continua</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Your blood sugar, finally calm.</source>
        <translation>La tua glicemia, finalmente serena.</translation>
    </message>
    <message>
        <source>Let&apos;s set you up.</source>
        <translation>Prepariamo tutto.</translation>
    </message>
    <message>
        <source>Logging takes one tap.</source>
        <translation>Basta un tocco per registrare.</translation>
    </message>
    <message>
        <source>Insights you can trust.</source>
        <translation>Analisi affidabili.</translation>
    </message>
    <message>
        <source>Reminders &amp; health sync, optional.</source>
        <translation>Promemoria e sincronizzazione salute, facoltativi.</translation>
    </message>
    <message>
        <source>Track every reading in seconds and see the patterns that matter — beautifully, and privately.</source>
        <translation>Registra ogni misurazione in pochi secondi e scopri le tendenze che contano — con eleganza e in privato.</translation>
    </message>
    <message>
        <source>You can change any of this later in Settings.</source>
        <translation>Puoi cambiare tutto in seguito in Impostazioni.</translation>
    </message>
    <message>
        <source>Tap the button and watch a reading land on your line.</source>
        <translation>Tocca il pulsante e guarda una misurazione comparire sulla tua curva.</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and doesn&apos;t provide medical advice.</source>
        <translation>Tivanel non è un dispositivo medico e non fornisce consigli medici.</translation>
    </message>
    <message>
        <source>Turn them on whenever you like — reminders when you add one, health sync from Settings.</source>
        <translation>Attivali quando vuoi — i promemoria aggiungendone uno, la sincronizzazione salute da Impostazioni.</translation>
    </message>
    <message>
        <source>142 — nice!</source>
        <translation>142 — ottimo!</translation>
    </message>
    <message>
        <source>Try it →</source>
        <translation>Prova →</translation>
    </message>
    <message>
        <source>Time-in-range and time-of-day patterns, computed on your computer.</source>
        <translation>Tempo in range e andamento nella giornata, calcolati sul tuo computer.</translation>
    </message>
    <message>
        <source>No account. No cloud. Your data never leaves your device.</source>
        <translation>Nessun account. Nessun cloud. I tuoi dati non lasciano mai il tuo dispositivo.</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Promemoria di controllo</translation>
    </message>
    <message>
        <source>Get gentle nudges to check at your best times.</source>
        <translation>Ricevi discreti promemoria per controllare la glicemia negli orari più adatti a te.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salute</translation>
    </message>
    <message>
        <source>Sync readings with your health store, both ways.</source>
        <translation>Sincronizza le misurazioni con la tua app per la salute, in entrambe le direzioni.</translation>
    </message>
</context>
<context>
    <name>ProgressDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Removed %n reading(s).</source>
        <translation>
            <numerusform>Rimossa %n misurazione.</numerusform>
            <numerusform>Rimosse %n misurazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1 that a later import found already here.</source>
        <translation>Conservate %1 che un&apos;importazione successiva aveva trovato già presenti.</translation>
    </message>
</context>
<context>
    <name>QuickLogModel</name>
    <message>
        <source>Edit reading</source>
        <translation>Modifica misurazione</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nuova misurazione</translation>
    </message>
    <message>
        <source>Not a number — it won&apos;t be saved.</source>
        <translation>Non è un numero — non verrà salvato.</translation>
    </message>
    <message>
        <source>Use 0 or more.</source>
        <translation>Usa 0 o un valore maggiore.</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Nessun valore</translation>
    </message>
    <message>
        <source>millimoles per litre</source>
        <translation>millimoli per litro</translation>
    </message>
    <message>
        <source>milligrams per decilitre</source>
        <translation>milligrammi per decilitro</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2.</source>
        <translation>Inserisci un valore da %1 a %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this reading. Please try again.</source>
        <translation>Impossibile salvare questa misurazione. Riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this reading. Please try again.</source>
        <translation>Impossibile eliminare questa misurazione. Riprova.</translation>
    </message>
</context>
<context>
    <name>QuickLogSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter a value</source>
        <translation>Inserisci un valore</translation>
    </message>
    <message>
        <source>Value in %1</source>
        <translation>Valore in %1</translation>
    </message>
    <message>
        <source>That reading looks unusual — double-check?</source>
        <translation>Questa misurazione sembra insolita — vuoi ricontrollarla?</translation>
    </message>
    <message>
        <source>Glucose value</source>
        <translation>Valore glicemico</translation>
    </message>
    <message>
        <source>Decrease value</source>
        <translation>Diminuisci valore</translation>
    </message>
    <message>
        <source>Slide or tap to set</source>
        <translation>Scorri o tocca per impostare</translation>
    </message>
    <message>
        <source>Increase value</source>
        <translation>Aumenta valore</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Date, %1</source>
        <translation>Data, %1</translation>
    </message>
    <message>
        <source>Time, %1</source>
        <translation>Ora, %1</translation>
    </message>
    <message>
        <source>Add details (optional)</source>
        <translation>Aggiungi dettagli (facoltativo)</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contesto</translation>
    </message>
    <message>
        <source>Carbs (g)</source>
        <translation>Carboidrati (g)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulina (unità)</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Farmaci</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Elimina misurazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM o PM</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Glucose check</source>
        <translation>Controllo glicemia</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Log your blood sugar in Tivanel.</source>
        <translation>Registra la tua glicemia in Tivanel.</translation>
    </message>
    <message>
        <source> — log it in Tivanel.</source>
        <translation> — da registrare in Tivanel.</translation>
    </message>
    <message>
        <source>Time to check</source>
        <translation>È ora del controllo</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message>
        <source>Log reading</source>
        <translation>Registra misurazione</translation>
    </message>
</context>
<context>
    <name>ReminderEditor</name>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM o PM</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Glucose check</source>
        <translation>Controllo glicemia</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Salva promemoria</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Add a reminder and Tivanel will nudge you to check at the right times.</source>
        <translation>Aggiungi un promemoria e Tivanel ti ricorderà di controllare la glicemia al momento giusto.</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Aggiungi promemoria</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Le notifiche sono disattivate</translation>
    </message>
    <message>
        <source>Enable notifications for Tivanel in your system settings so reminders can reach you.</source>
        <translation>Attiva le notifiche di Tivanel nelle impostazioni di sistema per ricevere i promemoria.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Tivanel — Glucose Report</source>
        <translation>Tivanel — Report glicemico</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>Ultimo %n giorno · Unità: %1</numerusform>
            <numerusform>Ultimi %n giorni · Unità: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings: %1    Average: %2    Lows: %3    Highs: %4</source>
        <translation>Misurazioni: %1    Media: %2    Bassi: %3    Alti: %4</translation>
    </message>
    <message>
        <source>Time in range: %1%   (Low %2% · High %3%)</source>
        <translation>Tempo in range: %1%   (Basso %2% · Alto %3%)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor before making any medical decisions.</source>
        <translation>Generato da Tivanel. Non è un dispositivo medico; non fa diagnosi né cura. Consulta il tuo medico prima di prendere qualsiasi decisione medica.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Caricamento delle misurazioni meno recenti…</translation>
    </message>
    <message>
        <source>Average: none</source>
        <translation>Media: nessuna</translation>
    </message>
    <message>
        <source>Average: %1 %2</source>
        <translation>Media: %1 %2</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Misurazioni: %1</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <source>Lows: %1</source>
        <translation>Bassi: %1</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Highs: %1</source>
        <translation>Alti: %1</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>In range</translation>
    </message>
    <message>
        <source>In range: %1</source>
        <translation>In range: %1</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>Ultimo %n giorno · %1</numerusform>
            <numerusform>Ultimi %n giorni · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Curva glicemica, 1 misurazione, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Curva glicemica, %n misurazione, da %1 a %2 %3</numerusform>
            <numerusform>Curva glicemica, %n misurazioni, da %1 a %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Doctor Report</source>
        <translation>Report per il medico</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Tivanel Report</source>
        <translation>Report Tivanel</translation>
    </message>
    <message>
        <source>Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.</source>
        <translation>L&apos;anteprima mostra il contenuto del PDF. Il piè di pagina indica che Tivanel non è un dispositivo medico.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
</context>
<context>
    <name>RestoreModel</name>
    <message>
        <source>Your readings could not be opened, so nothing can be restored into them.</source>
        <translation>Impossibile aprire le tue misurazioni, quindi non è possibile ripristinarvi nulla.</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Creato il %1</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Range target</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Tipo di diabete</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Health sync</source>
        <translation>Sincronizzazione salute</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>Aggiunta %n misurazione.</numerusform>
            <numerusform>Aggiunte %n misurazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n era già presente.</numerusform>
            <numerusform>%n erano già presenti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Took its settings and added %1.</source>
        <translation>Impostazioni riprese dal backup, con %1 in più.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n promemoria</numerusform>
            <numerusform>%n promemoria</numerusform>
        </translation>
    </message>
    <message>
        <source>Its settings and reminders could not be taken: %1</source>
        <translation>Impossibile riprendere impostazioni e promemoria del backup: %1</translation>
    </message>
</context>
<context>
    <name>RestoreSheet</name>
    <message>
        <source>Restore</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Verifica del backup…</translation>
    </message>
    <message>
        <source>This file can&apos;t be restored: %1</source>
        <translation>Impossibile ripristinare questo file: %1</translation>
    </message>
    <message>
        <source>Nothing was merged: %1</source>
        <translation>Non è stato unito nulla: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>In the backup, not here</source>
        <translation>Nel backup, non qui</translation>
    </message>
    <message>
        <source>Here, not in the backup</source>
        <translation>Qui, non nel backup</translation>
    </message>
    <message>
        <source>In both</source>
        <translation>In entrambi</translation>
    </message>
    <message>
        <source>In the backup, unreadable</source>
        <translation>Nel backup, illeggibili</translation>
    </message>
    <message>
        <source>Settings and reminders</source>
        <translation>Impostazioni e promemoria</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Impostazioni diverse</translation>
    </message>
    <message>
        <source>Reminders only in the backup</source>
        <translation>Promemoria solo nel backup</translation>
    </message>
    <message>
        <source>Reminders that differ</source>
        <translation>Promemoria diversi</translation>
    </message>
    <message>
        <source>Also take its settings and reminders</source>
        <translation>Riprendi anche impostazioni e promemoria del backup</translation>
    </message>
    <message>
        <source>Merge adds the backup&apos;s readings that are not here. Nothing here is changed or deleted.</source>
        <translation>L&apos;unione aggiunge le misurazioni del backup che non sono qui. Qui nulla viene modificato o eliminato.</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Unione in corso…</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ScreenPlaceholder</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>SettingsLinkRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation>Si apre nel browser</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>Attivi: %1</translation>
    </message>
    <message>
        <source>No health store is available on this computer.</source>
        <translation>Nessuna app per la salute disponibile su questo computer.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your readings. Please try again.</source>
        <translation>Impossibile eliminare le tue misurazioni. Riprova.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Range target</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Tipo di diabete</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Promemoria di controllo</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salute</translation>
    </message>
    <message>
        <source>Sync with health store</source>
        <translation>Sincronizza con l&apos;app per la salute</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Esporta report per il medico</translation>
    </message>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Esporta tutti i dati (CSV)</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Esegui backup…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Ripristina…</translation>
    </message>
    <message>
        <source>Import readings…</source>
        <translation>Importa misurazioni…</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importazioni</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Elimina tutti i dati</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>Rate Tivanel</source>
        <translation>Valuta Tivanel</translation>
    </message>
    <message>
        <source>Share Tivanel</source>
        <translation>Condividi Tivanel</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and does not provide medical advice.</source>
        <translation>Tivanel non è un dispositivo medico e non fornisce consigli medici.</translation>
    </message>
    <message>
        <source>Made with care. Your data stays on your device.</source>
        <translation>Fatto con cura. I tuoi dati restano sul tuo dispositivo.</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Eliminare tutti i dati?</translation>
    </message>
    <message>
        <source>This permanently removes every reading from this device. It cannot be undone.</source>
        <translation>Tutte le misurazioni verranno rimosse definitivamente da questo dispositivo. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>SetupStep</name>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>What are you tracking?</source>
        <translation>Cosa vuoi monitorare?</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Save a copy</source>
        <translation>Salva una copia</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Condividi %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ShareSheetModel</name>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>Foglio di calcolo CSV</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Salva una copia…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Invia per e-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link.</source>
        <translation>Impossibile aprire il link.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start your e-mail program.</source>
        <translation>Impossibile avviare il programma di posta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the folder.</source>
        <translation>Impossibile mostrare la cartella.</translation>
    </message>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Il file da copiare non esiste più.</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Salva una copia</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Impossibile aprire la finestra di salvataggio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Impossibile salvare la copia lì.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Salvato in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy.</source>
        <translation>Impossibile copiare.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiato.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link copiato.</translation>
    </message>
</context>
<context>
    <name>StoreErrorView</name>
    <message>
        <source>Restoring…</source>
        <translation>Ripristino in corso…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>Tivanel can&apos;t open your readings</source>
        <translation>Tivanel non riesce ad aprire le tue misurazioni</translation>
    </message>
    <message>
        <source>The readings file %1 could not be opened. It has been left exactly as it was: nothing was read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.</source>
        <translation>Impossibile aprire il file delle misurazioni %1. È stato lasciato esattamente com&apos;era: nulla è stato letto, modificato o eliminato. Spostalo altrove o ripristina un backup, poi riavvia Tivanel.</translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message>
        <source>Restore from the backup of %1</source>
        <translation>Ripristina dal backup del %1</translation>
    </message>
    <message>
        <source>The damaged files were moved aside, not deleted, in %1: %2.</source>
        <translation>I file danneggiati sono stati spostati, non eliminati, in %1: %2.</translation>
    </message>
    <message>
        <source>The backup was restored, but the new readings file could not be opened: %1</source>
        <translation>Il backup è stato ripristinato, ma non è stato possibile aprire il nuovo file delle misurazioni: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>Ripristinata %n misurazione dal backup.</numerusform>
            <numerusform>Ripristinate %n misurazioni dal backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the backup: %1</source>
        <translation>Impossibile ripristinare il backup: %1</translation>
    </message>
</context>
<context>
    <name>TargetRange</name>
    <message>
        <source>Both targets must be numbers.</source>
        <translation>Entrambi i limiti devono essere numeri.</translation>
    </message>
    <message>
        <source>The low target must be at least %1.</source>
        <translation>Il limite basso deve essere almeno %1.</translation>
    </message>
    <message>
        <source>The high target must be at most %1.</source>
        <translation>Il limite alto deve essere al massimo %1.</translation>
    </message>
    <message>
        <source>The high target must be at least %1 above the low one.</source>
        <translation>Il limite alto deve superare quello basso di almeno %1.</translation>
    </message>
</context>
<context>
    <name>TargetRangeModel</name>
    <message>
        <source>Reset to %1</source>
        <translation>Reimposta su %1</translation>
    </message>
    <message>
        <source>Type a number for the low target.</source>
        <translation>Inserisci un numero per il limite basso.</translation>
    </message>
    <message>
        <source>Type a number for the high target.</source>
        <translation>Inserisci un numero per il limite alto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your target range. Please try again.</source>
        <translation>Impossibile salvare il tuo range target. Riprova.</translation>
    </message>
</context>
<context>
    <name>TargetRangeSheet</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuisci limite %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumenta limite %1</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Range target</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Readings between the two targets, both included, count as in range everywhere in Tivanel.</source>
        <translation>Le misurazioni comprese tra i due limiti, estremi inclusi, contano come in range ovunque in Tivanel.</translation>
    </message>
</context>
<context>
    <name>TivanelWidgetEntryView</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap to log</source>
        <translation>Registra ora</translation>
    </message>
    <message>
        <source>Tap to log your
first reading</source>
        <translation>Registra la tua
prima misurazione</translation>
    </message>
    <message>
        <source>Time in range %1%</source>
        <translation>Tempo in range %1%</translation>
    </message>
</context>
</TS>
