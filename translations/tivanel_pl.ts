<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Tivanel backups (*.tivanel)</source>
        <translation>Kopie zapasowe Tivanel (*.tivanel)</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n pomiar</numerusform>
            <numerusform>%n pomiary</numerusform>
            <numerusform>%n pomiarów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n ustawienie</numerusform>
            <numerusform>%n ustawienia</numerusform>
            <numerusform>%n ustawień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n przypomnienie</numerusform>
            <numerusform>%n przypomnienia</numerusform>
            <numerusform>%n przypomnień</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up %1, %2 and %3 to %4</source>
        <translation>Kopia zapasowa: %1, %2 i %3 w %4</translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n już tu był</numerusform>
            <numerusform>%n już tu były</numerusform>
            <numerusform>%n już tu było</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 from %2; %3</source>
        <translation>Do dodania: %1 z %2; %3</translation>
    </message>
    <message>
        <source>Added %1 from %2; %3</source>
        <translation>Dodano: %1 z %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n nieczytelny pomiar zostałby pominięty</numerusform>
            <numerusform>, %n nieczytelne pomiary zostałyby pominięte</numerusform>
            <numerusform>, %n nieczytelnych pomiarów zostałoby pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n nieczytelny pomiar pominięto</numerusform>
            <numerusform>, %n nieczytelne pomiary pominięto</numerusform>
            <numerusform>, %n nieczytelnych pomiarów pominięto</numerusform>
        </translation>
    </message>
    <message>
        <source>Would take %1 and add %2</source>
        <translation>Do przejęcia: %1; do dodania: %2</translation>
    </message>
    <message>
        <source>Took %1 and added %2</source>
        <translation>Przejęto: %1; dodano: %2</translation>
    </message>
</context>
<context>
    <name>BackupModel</name>
    <message>
        <source>Backing up…</source>
        <translation>Zapisywanie…</translation>
    </message>
    <message>
        <source>No automatic backup yet.</source>
        <translation>Nie ma jeszcze automatycznej kopii zapasowej.</translation>
    </message>
    <message>
        <source>Last backup: %1, %2</source>
        <translation>Ostatnia kopia: %1, %2</translation>
    </message>
    <message>
        <source>Automatic backups are kept on this computer&apos;s disk, beside your readings. “Back up…” puts a copy elsewhere.</source>
        <translation>Automatyczne kopie zapasowe są przechowywane na dysku tego komputera, obok Twoich pomiarów. „Kopia zapasowa…” zapisuje kopię w innym miejscu.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Nie udało się otworzyć okna zapisu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up there: choose a folder on this computer.</source>
        <translation>Nie można tam zapisać kopii: wybierz folder na tym komputerze.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Zapisano kopię zapasową: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up: %1</source>
        <translation>Nie udało się utworzyć kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>Tivanel backups</source>
        <translation>Kopie zapasowe Tivanel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file dialog.</source>
        <translation>Nie udało się otworzyć okna wyboru pliku.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file: choose one on this computer.</source>
        <translation>Nie można odczytać tego pliku: wybierz plik na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>DesktopShare</name>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Plik do skopiowania już nie istnieje.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Nie udało się zapisać kopii w tym miejscu.</translation>
    </message>
</context>
<context>
    <name>ExportFiles</name>
    <message>
        <source>Couldn&apos;t create the file: %1.</source>
        <translation>Nie udało się utworzyć pliku: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file. Please try again.</source>
        <translation>Nie udało się utworzyć pliku. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file (%1). Please try again.</source>
        <translation>Nie udało się utworzyć pliku (%1). Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>Glucose</name>
    <message>
        <source>Fasting</source>
        <translation>Na czczo</translation>
    </message>
    <message>
        <source>Before meal</source>
        <translation>Przed posiłkiem</translation>
    </message>
    <message>
        <source>After meal</source>
        <translation>Po posiłku</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Przed snem</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Wysiłek</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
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
        <translation>Niski</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>W zakresie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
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
        <translation>Stan przedcukrzycowy</translation>
    </message>
    <message>
        <source>Gestational</source>
        <translation>Cukrzyca ciążowa</translation>
    </message>
    <message>
        <source>Just tracking</source>
        <translation>Tylko obserwuję</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Your logged readings will appear here.</source>
        <translation>Tu pojawią się Twoje zapisane pomiary.</translation>
    </message>
    <message>
        <source>No readings match these filters.</source>
        <translation>Żaden pomiar nie pasuje do tych filtrów.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Wyczyść filtry</translation>
    </message>
    <message>
        <source>%1 · avg %2</source>
        <translation>%1 · śr. %2</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Usuń pomiar</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Search readings</source>
        <translation>Szukaj pomiarów</translation>
    </message>
</context>
<context>
    <name>HomeChartCard</name>
    <message>
        <source>Chart range</source>
        <translation>Okres wykresu</translation>
    </message>
    <message>
        <source>No readings in this range yet.</source>
        <translation>Brak pomiarów w tym okresie.</translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Wykres glukozy, 1 pomiar, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Wykres glukozy, %n pomiar, od %1 do %2 %3</numerusform>
            <numerusform>Wykres glukozy, %n pomiary, od %1 do %2 %3</numerusform>
            <numerusform>Wykres glukozy, %n pomiarów, od %1 do %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message>
        <source>Good morning</source>
        <translation>Dzień dobry</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Dzień dobry</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Dobry wieczór</translation>
    </message>
    <message>
        <source>Good night</source>
        <translation>Dobrej nocy</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Logging streak, %1</source>
        <translation>Seria dni z pomiarami: %1</translation>
    </message>
    <message>
        <source>Latest reading, %1, %2, %3</source>
        <translation>Ostatni pomiar, %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Latest reading</source>
        <translation>Ostatni pomiar</translation>
    </message>
    <message>
        <source>Log your first reading to see your line come alive.</source>
        <translation>Zapisz pierwszy pomiar, a Twój wykres ożyje.</translation>
    </message>
    <message>
        <source>Add reading</source>
        <translation>Dodaj pomiar</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Czas w zakresie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Poza zakresem</translation>
    </message>
    <message>
        <source>Readings today</source>
        <translation>Pomiary dziś</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Wczytywanie starszych pomiarów…</translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n pomiar</numerusform>
            <numerusform>%1 · %n pomiary</numerusform>
            <numerusform>%1 · %n pomiarów</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Nie udało się cofnąć importu. Twoje pomiary się nie zmieniły.</translation>
    </message>
</context>
<context>
    <name>ImportSheet</name>
    <message>
        <source>Import readings</source>
        <translation>Importuj pomiary</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.json *.jsonl)</source>
        <translation>Pliki eksportu (*.csv *.txt *.tsv *.json *.jsonl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Choose the file to import in the dialog.</source>
        <translation>Wybierz w oknie dialogowym plik do zaimportowania.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daty</translation>
    </message>
    <message>
        <source>New readings</source>
        <translation>Nowe pomiary</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Już zapisane</translation>
    </message>
    <message>
        <source>Events joined</source>
        <translation>Dołączone zdarzenia</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Pominięte wiersze</translation>
    </message>
    <message>
        <source>Hide skipped rows</source>
        <translation>Ukryj pominięte wiersze</translation>
    </message>
    <message>
        <source>Show skipped rows</source>
        <translation>Pokaż pominięte wiersze</translation>
    </message>
    <message>
        <source>Day and month</source>
        <translation>Dzień i miesiąc</translation>
    </message>
    <message>
        <source>Day and month order</source>
        <translation>Kolejność dnia i miesiąca</translation>
    </message>
    <message>
        <source>The file does not say which comes first. Check the dates above.</source>
        <translation>Plik nie określa, co jest pierwsze: dzień czy miesiąc. Sprawdź daty powyżej.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>The file&apos;s times carry no zone: they are read in this one.</source>
        <translation>Godziny w pliku nie mają strefy czasowej: są odczytywane w tej strefie.</translation>
    </message>
    <message>
        <source>Daily averages</source>
        <translation>Średnie dzienne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Ten komputer (%1)</translation>
    </message>
    <message>
        <source>Readings moved forward past the hour the clocks skip: %1.</source>
        <translation>Pomiary przesunięte za godzinę pominiętą przy zmianie czasu: %1.</translation>
    </message>
    <message>
        <source>Readings in the hour the clocks repeat, each kept: %1.</source>
        <translation>Pomiary z godziny powtórzonej przy zmianie czasu, wszystkie zachowane: %1.</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Najpierw dzień</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Najpierw miesiąc</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Nie podano</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>No new readings to show</source>
        <translation>Brak nowych pomiarów do pokazania</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest year, %1: %2</source>
        <translation>Ostatni rok danych, %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>Importuj %n pomiar</numerusform>
            <numerusform>Importuj %n pomiary</numerusform>
            <numerusform>Importuj %n pomiarów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>Zaimportowano %1 z %n pomiaru</numerusform>
            <numerusform>Zaimportowano %1 z %n pomiarów</numerusform>
            <numerusform>Zaimportowano %1 z %n pomiarów</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Wczytywanie pliku %1…</translation>
    </message>
    <message>
        <source>Undoing the import…</source>
        <translation>Cofanie importu…</translation>
    </message>
    <message>
        <source>Exports (CSV, text, JSON)</source>
        <translation>Pliki eksportu (CSV, tekst, JSON)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Pliki tekstowe</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Pliki JSON</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importuj pomiary</translation>
    </message>
    <message>
        <source>The desktop&apos;s file dialog could not be opened.</source>
        <translation>Nie udało się otworzyć systemowego okna wyboru pliku.</translation>
    </message>
    <message>
        <source>Only files on this computer can be imported.</source>
        <translation>Można importować tylko pliki z tego komputera.</translation>
    </message>
    <message>
        <source>The readings are not open.</source>
        <translation>Baza pomiarów nie jest otwarta.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Nie można zaimportować tego pliku: %1.</translation>
    </message>
    <message>
        <source>Import cancelled. Nothing was written.</source>
        <translation>Import anulowany. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the readings. Nothing was written.</source>
        <translation>Nie udało się zaimportować pomiarów. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Nothing new to import: these readings are already here.</source>
        <translation>Nic nowego do zaimportowania: te pomiary już tu są.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>Zaimportowano %n pomiar.</numerusform>
            <numerusform>Zaimportowano %n pomiary.</numerusform>
            <numerusform>Zaimportowano %n pomiarów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Nie udało się cofnąć importu. Twoje pomiary się nie zmieniły.</translation>
    </message>
</context>
<context>
    <name>ImportsSheet</name>
    <message>
        <source>Imports</source>
        <translation>Importy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>No imports yet. Bring readings in with Import readings… in Settings.</source>
        <translation>Brak importów. Pomiary zaimportujesz opcją „Importuj pomiary…” w Ustawieniach.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <translation>Cofnij import pliku %1</translation>
    </message>
</context>
<context>
    <name>InsightsEngine</name>
    <message>
        <source>Morning</source>
        <translation>Poranek</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Popołudnie</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Wieczór</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message>
        <source>Time in range: %1, %2, %3</source>
        <translation>Czas w zakresie: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: no readings</source>
        <translation>%1: brak pomiarów</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Czas w zakresie</translation>
    </message>
    <message>
        <source>Time-of-day pattern</source>
        <translation>Wzorzec dobowy</translation>
    </message>
    <message>
        <source>Meal impact</source>
        <translation>Wpływ posiłków</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Niskie</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Wysokie</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Eksportuj raport dla lekarza</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Wczytywanie starszych pomiarów…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dni</translation>
    </message>
    <message>
        <source>Log a few more readings and your patterns will appear here (we need at least 3).</source>
        <translation>Zapisz jeszcze kilka pomiarów, a pojawią się tu Twoje wzorce (potrzebne są co najmniej 3).</translation>
    </message>
    <message>
        <source>Tag readings as “Before meal” and “After meal” to see your typical spike.</source>
        <translation>Oznaczaj pomiary jako „Przed posiłkiem” i „Po posiłku”, aby zobaczyć swój typowy wzrost po posiłku.</translation>
    </message>
    <message>
        <source>Average change from before-meal to after-meal readings.</source>
        <translation>Średnia zmiana od pomiarów przed posiłkiem do pomiarów po posiłku.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Poniżej</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>W zakresie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Powyżej</translation>
    </message>
    <message>
        <source>Steadiest in the %1; most out-of-range in the %2.</source>
        <translation>Najstabilniej: %1; najwięcej pomiarów poza zakresem: %2.</translation>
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
        <translation>Karty</translation>
    </message>
    <message>
        <source>Log a reading</source>
        <translation>Zapisz pomiar</translation>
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
        <translation>Historia</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>MainTabView</name>
    <message>
        <source>Share Tivanel</source>
        <translation>Udostępnij Tivanel</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nowy pomiar</translation>
    </message>
    <message>
        <source>Edit reading</source>
        <translation>Edytuj pomiar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zakres docelowy</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importuj pomiary</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importy</translation>
    </message>
    <message>
        <source>Enjoying Tivanel?</source>
        <translation>Podoba Ci się Tivanel?</translation>
    </message>
    <message>
        <source>Rate in Software</source>
        <translation>Oceń w Software</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
</context>
<context>
    <name>OlderReadingsNote</name>
    <message>
        <source>Couldn&apos;t load older readings.</source>
        <translation>Nie udało się wczytać starszych pomiarów.</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Wczytywanie starszych pomiarów…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Get Started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Love it, continue</source>
        <translation>Super, dalej</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Your blood sugar, finally calm.</source>
        <translation>Twój cukier — wreszcie spokojnie.</translation>
    </message>
    <message>
        <source>Let&apos;s set you up.</source>
        <translation>Zacznijmy od ustawień.</translation>
    </message>
    <message>
        <source>Logging takes one tap.</source>
        <translation>Zapis to jedno stuknięcie.</translation>
    </message>
    <message>
        <source>Insights you can trust.</source>
        <translation>Analizy, którym możesz zaufać.</translation>
    </message>
    <message>
        <source>Reminders &amp; health sync, optional.</source>
        <translation>Przypomnienia i synchronizacja z bazą zdrowia — opcjonalnie.</translation>
    </message>
    <message>
        <source>Track every reading in seconds and see the patterns that matter — beautifully, and privately.</source>
        <translation>Zapisuj każdy pomiar w kilka sekund i odkrywaj ważne wzorce — w pięknej formie i z pełną prywatnością.</translation>
    </message>
    <message>
        <source>You can change any of this later in Settings.</source>
        <translation>Wszystko to możesz później zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Tap the button and watch a reading land on your line.</source>
        <translation>Stuknij przycisk i zobacz, jak pomiar pojawia się na wykresie.</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and doesn&apos;t provide medical advice.</source>
        <translation>Tivanel nie jest wyrobem medycznym i nie udziela porad medycznych.</translation>
    </message>
    <message>
        <source>Turn them on whenever you like — reminders when you add one, health sync from Settings.</source>
        <translation>Włącz je, kiedy zechcesz — przypomnienia, dodając pierwsze z nich, a synchronizację z bazą zdrowia w Ustawieniach.</translation>
    </message>
    <message>
        <source>142 — nice!</source>
        <translation>142 — super!</translation>
    </message>
    <message>
        <source>Try it →</source>
        <translation>Wypróbuj →</translation>
    </message>
    <message>
        <source>Time-in-range and time-of-day patterns, computed on your computer.</source>
        <translation>Czas w zakresie i wzorce dobowe obliczane na Twoim komputerze.</translation>
    </message>
    <message>
        <source>No account. No cloud. Your data never leaves your device.</source>
        <translation>Bez konta. Bez chmury. Twoje dane nigdy nie opuszczają urządzenia.</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Przypomnienia o pomiarze</translation>
    </message>
    <message>
        <source>Get gentle nudges to check at your best times.</source>
        <translation>Delikatne przypomnienia o pomiarze w najlepszych dla Ciebie porach.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zdrowie</translation>
    </message>
    <message>
        <source>Sync readings with your health store, both ways.</source>
        <translation>Synchronizuj pomiary z bazą zdrowia w obie strony.</translation>
    </message>
</context>
<context>
    <name>ProgressDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Removed %n reading(s).</source>
        <translation>
            <numerusform>Usunięto %n pomiar.</numerusform>
            <numerusform>Usunięto %n pomiary.</numerusform>
            <numerusform>Usunięto %n pomiarów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1 that a later import found already here.</source>
        <translation>Zachowane pomiary, które późniejszy import zastał już w aplikacji: %1.</translation>
    </message>
</context>
<context>
    <name>QuickLogModel</name>
    <message>
        <source>Edit reading</source>
        <translation>Edytuj pomiar</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nowy pomiar</translation>
    </message>
    <message>
        <source>Not a number — it won&apos;t be saved.</source>
        <translation>To nie jest liczba — nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>Use 0 or more.</source>
        <translation>Wpisz 0 lub więcej.</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>millimoles per litre</source>
        <translation>milimola na litr</translation>
    </message>
    <message>
        <source>milligrams per decilitre</source>
        <translation>miligramów na decylitr</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2.</source>
        <translation>Wpisz wartość od %1 do %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this reading. Please try again.</source>
        <translation>Nie udało się zapisać tego pomiaru. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this reading. Please try again.</source>
        <translation>Nie udało się usunąć tego pomiaru. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>QuickLogSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Enter a value</source>
        <translation>Wpisz wartość</translation>
    </message>
    <message>
        <source>Value in %1</source>
        <translation>Wartość w %1</translation>
    </message>
    <message>
        <source>That reading looks unusual — double-check?</source>
        <translation>Ten pomiar wygląda nietypowo — sprawdzić jeszcze raz?</translation>
    </message>
    <message>
        <source>Glucose value</source>
        <translation>Wartość glukozy</translation>
    </message>
    <message>
        <source>Decrease value</source>
        <translation>Zmniejsz wartość</translation>
    </message>
    <message>
        <source>Slide or tap to set</source>
        <translation>Przesuń lub stuknij, aby ustawić</translation>
    </message>
    <message>
        <source>Increase value</source>
        <translation>Zwiększ wartość</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Date, %1</source>
        <translation>Data, %1</translation>
    </message>
    <message>
        <source>Time, %1</source>
        <translation>Godzina, %1</translation>
    </message>
    <message>
        <source>Add details (optional)</source>
        <translation>Dodaj szczegóły (opcjonalnie)</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontekst</translation>
    </message>
    <message>
        <source>Carbs (g)</source>
        <translation>Węglowodany (g)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulina (j.)</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Leki</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Usuń pomiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>Przed południem lub po południu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Glucose check</source>
        <translation>Pomiar glukozy</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Log your blood sugar in Tivanel.</source>
        <translation>Zapisz pomiar cukru w Tivanel.</translation>
    </message>
    <message>
        <source> — log it in Tivanel.</source>
        <translation> — zapisz wynik w Tivanel.</translation>
    </message>
    <message>
        <source>Time to check</source>
        <translation>Czas na pomiar</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message>
        <source>Log reading</source>
        <translation>Zapisz pomiar</translation>
    </message>
</context>
<context>
    <name>ReminderEditor</name>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>Przed południem lub po południu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Glucose check</source>
        <translation>Pomiar glukozy</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Zapisz przypomnienie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Add a reminder and Tivanel will nudge you to check at the right times.</source>
        <translation>Dodaj przypomnienie, a Tivanel przypomni Ci o pomiarze we właściwych porach.</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Powiadomienia są wyłączone</translation>
    </message>
    <message>
        <source>Enable notifications for Tivanel in your system settings so reminders can reach you.</source>
        <translation>Włącz powiadomienia dla Tivanel w ustawieniach systemu, aby przypomnienia mogły do Ciebie docierać.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Tivanel — Glucose Report</source>
        <translation>Tivanel — Raport glukozy</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>Ostatni %n dzień · Jednostki: %1</numerusform>
            <numerusform>Ostatnie %n dni · Jednostki: %1</numerusform>
            <numerusform>Ostatnie %n dni · Jednostki: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings: %1    Average: %2    Lows: %3    Highs: %4</source>
        <translation>Pomiary: %1    Średnia: %2    Niskie: %3    Wysokie: %4</translation>
    </message>
    <message>
        <source>Time in range: %1%   (Low %2% · High %3%)</source>
        <translation>Czas w zakresie docelowym: %1%   (poniżej %2% · powyżej %3%)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor before making any medical decisions.</source>
        <translation>Wygenerowano w Tivanel. To nie jest wyrób medyczny; nie służy do diagnozowania ani leczenia. Przed podjęciem jakichkolwiek decyzji medycznych skonsultuj się z lekarzem.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Wczytywanie starszych pomiarów…</translation>
    </message>
    <message>
        <source>Average: none</source>
        <translation>Średnia: brak</translation>
    </message>
    <message>
        <source>Average: %1 %2</source>
        <translation>Średnia: %1 %2</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Pomiary: %1</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Niskie</translation>
    </message>
    <message>
        <source>Lows: %1</source>
        <translation>Niskie: %1</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Wysokie</translation>
    </message>
    <message>
        <source>Highs: %1</source>
        <translation>Wysokie: %1</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>W zakresie</translation>
    </message>
    <message>
        <source>In range: %1</source>
        <translation>W zakresie: %1</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>Ostatni %n dzień · %1</numerusform>
            <numerusform>Ostatnie %n dni · %1</numerusform>
            <numerusform>Ostatnie %n dni · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Wykres glukozy, 1 pomiar, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Wykres glukozy, %n pomiar, od %1 do %2 %3</numerusform>
            <numerusform>Wykres glukozy, %n pomiary, od %1 do %2 %3</numerusform>
            <numerusform>Wykres glukozy, %n pomiarów, od %1 do %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Doctor Report</source>
        <translation>Raport dla lekarza</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Tivanel Report</source>
        <translation>Raport Tivanel</translation>
    </message>
    <message>
        <source>Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.</source>
        <translation>Podgląd pokazuje zawartość pliku PDF. Stopka zawiera informację, że Tivanel nie jest wyrobem medycznym.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportuj PDF</translation>
    </message>
</context>
<context>
    <name>RestoreModel</name>
    <message>
        <source>Your readings could not be opened, so nothing can be restored into them.</source>
        <translation>Nie udało się otworzyć Twoich pomiarów, więc nie można do nich niczego przywrócić.</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Utworzono %1</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zakres docelowy</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Typ cukrzycy</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Health sync</source>
        <translation>Synchronizacja z bazą zdrowia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>Dodano %n pomiar.</numerusform>
            <numerusform>Dodano %n pomiary.</numerusform>
            <numerusform>Dodano %n pomiarów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n pomiar już tu był.</numerusform>
            <numerusform>%n pomiary już tu były.</numerusform>
            <numerusform>%n pomiarów już tu było.</numerusform>
        </translation>
    </message>
    <message>
        <source>Took its settings and added %1.</source>
        <translation>Przejęto ustawienia z kopii i dodano %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n przypomnienie</numerusform>
            <numerusform>%n przypomnienia</numerusform>
            <numerusform>%n przypomnień</numerusform>
        </translation>
    </message>
    <message>
        <source>Its settings and reminders could not be taken: %1</source>
        <translation>Nie udało się przejąć ustawień i przypomnień z kopii: %1</translation>
    </message>
</context>
<context>
    <name>RestoreSheet</name>
    <message>
        <source>Restore</source>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Sprawdzanie kopii zapasowej…</translation>
    </message>
    <message>
        <source>This file can&apos;t be restored: %1</source>
        <translation>Nie można przywrócić tego pliku: %1</translation>
    </message>
    <message>
        <source>Nothing was merged: %1</source>
        <translation>Nic nie zostało scalone: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>In the backup, not here</source>
        <translation>W kopii, nie tutaj</translation>
    </message>
    <message>
        <source>Here, not in the backup</source>
        <translation>Tutaj, nie w kopii</translation>
    </message>
    <message>
        <source>In both</source>
        <translation>W obu</translation>
    </message>
    <message>
        <source>In the backup, unreadable</source>
        <translation>W kopii, nieczytelne</translation>
    </message>
    <message>
        <source>Settings and reminders</source>
        <translation>Ustawienia i przypomnienia</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Różniące się ustawienia</translation>
    </message>
    <message>
        <source>Reminders only in the backup</source>
        <translation>Przypomnienia tylko w kopii</translation>
    </message>
    <message>
        <source>Reminders that differ</source>
        <translation>Różniące się przypomnienia</translation>
    </message>
    <message>
        <source>Also take its settings and reminders</source>
        <translation>Przejmij też ustawienia i przypomnienia z kopii</translation>
    </message>
    <message>
        <source>Merge adds the backup&apos;s readings that are not here. Nothing here is changed or deleted.</source>
        <translation>Scalenie dodaje z kopii pomiary, których tu nie ma. Nic tutaj nie zostanie zmienione ani usunięte.</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Scalanie…</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ScreenPlaceholder</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>SettingsLinkRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation>Otwiera się w przeglądarce</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>Włączone: %1</translation>
    </message>
    <message>
        <source>No health store is available on this computer.</source>
        <translation>Na tym komputerze nie ma dostępnej bazy zdrowia.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your readings. Please try again.</source>
        <translation>Nie udało się usunąć pomiarów. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zakres docelowy</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Typ cukrzycy</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Przypomnienia o pomiarze</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zdrowie</translation>
    </message>
    <message>
        <source>Sync with health store</source>
        <translation>Synchronizuj z bazą zdrowia</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Eksportuj raport dla lekarza</translation>
    </message>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Eksportuj wszystkie dane (CSV)</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Kopia zapasowa…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Przywróć…</translation>
    </message>
    <message>
        <source>Import readings…</source>
        <translation>Importuj pomiary…</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importy</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Usuń wszystkie dane</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Kontakt z pomocą</translation>
    </message>
    <message>
        <source>Rate Tivanel</source>
        <translation>Oceń Tivanel</translation>
    </message>
    <message>
        <source>Share Tivanel</source>
        <translation>Udostępnij Tivanel</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informacje prawne</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and does not provide medical advice.</source>
        <translation>Tivanel nie jest wyrobem medycznym i nie udziela porad medycznych.</translation>
    </message>
    <message>
        <source>Made with care. Your data stays on your device.</source>
        <translation>Stworzone z troską. Twoje dane pozostają na Twoim urządzeniu.</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Usunąć wszystkie dane?</translation>
    </message>
    <message>
        <source>This permanently removes every reading from this device. It cannot be undone.</source>
        <translation>Spowoduje to trwałe usunięcie wszystkich pomiarów z tego urządzenia. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>SetupStep</name>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>What are you tracking?</source>
        <translation>Co chcesz monitorować?</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Save a copy</source>
        <translation>Zapisz kopię</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Udostępnij: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ShareSheetModel</name>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>Arkusz CSV</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Zapisz kopię…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Wyślij e-mailem</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file.</source>
        <translation>Nie udało się otworzyć pliku.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link.</source>
        <translation>Nie udało się otworzyć linku.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start your e-mail program.</source>
        <translation>Nie udało się uruchomić programu pocztowego.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the folder.</source>
        <translation>Nie udało się pokazać folderu.</translation>
    </message>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Plik do skopiowania już nie istnieje.</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Zapisz kopię</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Nie udało się otworzyć okna zapisu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Nie udało się zapisać kopii w tym miejscu.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Zapisano w folderze %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy.</source>
        <translation>Nie udało się skopiować.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Skopiowano.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Skopiowano link.</translation>
    </message>
</context>
<context>
    <name>StoreErrorView</name>
    <message>
        <source>Restoring…</source>
        <translation>Przywracanie…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>Tivanel can&apos;t open your readings</source>
        <translation>Tivanel nie może otworzyć Twoich pomiarów</translation>
    </message>
    <message>
        <source>The readings file %1 could not be opened. It has been left exactly as it was: nothing was read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.</source>
        <translation>Nie udało się otworzyć pliku z pomiarami %1. Pozostawiono go dokładnie w takim stanie, w jakim był: nic nie zostało z niego odczytane, zmienione ani usunięte. Przenieś go w inne miejsce lub przywróć kopię zapasową, a następnie ponownie uruchom Tivanel.</translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message>
        <source>Restore from the backup of %1</source>
        <translation>Przywróć kopię zapasową z dnia %1</translation>
    </message>
    <message>
        <source>The damaged files were moved aside, not deleted, in %1: %2.</source>
        <translation>Uszkodzone pliki zostały przeniesione (nie usunięte) do folderu %1: %2.</translation>
    </message>
    <message>
        <source>The backup was restored, but the new readings file could not be opened: %1</source>
        <translation>Kopia zapasowa została przywrócona, ale nie udało się otworzyć nowego pliku z pomiarami: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>Przywrócono %n pomiar z kopii zapasowej.</numerusform>
            <numerusform>Przywrócono %n pomiary z kopii zapasowej.</numerusform>
            <numerusform>Przywrócono %n pomiarów z kopii zapasowej.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the backup: %1</source>
        <translation>Nie udało się przywrócić kopii zapasowej: %1</translation>
    </message>
</context>
<context>
    <name>TargetRange</name>
    <message>
        <source>Both targets must be numbers.</source>
        <translation>Obie granice muszą być liczbami.</translation>
    </message>
    <message>
        <source>The low target must be at least %1.</source>
        <translation>Dolna granica musi wynosić co najmniej %1.</translation>
    </message>
    <message>
        <source>The high target must be at most %1.</source>
        <translation>Górna granica może wynosić najwyżej %1.</translation>
    </message>
    <message>
        <source>The high target must be at least %1 above the low one.</source>
        <translation>Górna granica musi być wyższa od dolnej o co najmniej %1.</translation>
    </message>
</context>
<context>
    <name>TargetRangeModel</name>
    <message>
        <source>Reset to %1</source>
        <translation>Przywróć %1</translation>
    </message>
    <message>
        <source>Type a number for the low target.</source>
        <translation>Wpisz liczbę jako dolną granicę.</translation>
    </message>
    <message>
        <source>Type a number for the high target.</source>
        <translation>Wpisz liczbę jako górną granicę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your target range. Please try again.</source>
        <translation>Nie udało się zapisać zakresu docelowego. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>TargetRangeSheet</name>
    <message>
        <source>Decrease %1</source>
        <translation>Zmniejsz: %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Zwiększ: %1</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Zakres docelowy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Dolna granica</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Górna granica</translation>
    </message>
    <message>
        <source>Readings between the two targets, both included, count as in range everywhere in Tivanel.</source>
        <translation>Pomiary między obiema granicami, łącznie z nimi, są w całym Tivanel liczone jako mieszczące się w zakresie.</translation>
    </message>
</context>
<context>
    <name>TivanelWidgetEntryView</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap to log</source>
        <translation>Dodaj pomiar</translation>
    </message>
    <message>
        <source>Tap to log your
first reading</source>
        <translation>Stuknij i dodaj
pierwszy pomiar</translation>
    </message>
    <message>
        <source>Time in range %1%</source>
        <translation>Czas w zakresie %1%</translation>
    </message>
</context>
</TS>
