<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlertDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BackupCaption</name>
    <message>
        <source>Back up</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>Tivanel backups (*.tivanel)</source>
        <translation>Copias de seguridad de Tivanel (*.tivanel)</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n medición</numerusform>
            <numerusform>%n mediciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n ajuste</numerusform>
            <numerusform>%n ajustes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n recordatorio</numerusform>
            <numerusform>%n recordatorios</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up %1, %2 and %3 to %4</source>
        <translation>Copia de seguridad de %1, %2 y %3 en %4</translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n ya estaba</numerusform>
            <numerusform>%n ya estaban</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 from %2; %3</source>
        <translation>Se añadiría: %1 de %2; %3</translation>
    </message>
    <message>
        <source>Added %1 from %2; %3</source>
        <translation>Añadido: %1 de %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n no se pudo leer y se omitiría</numerusform>
            <numerusform>, %n no se pudieron leer y se omitirían</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n no se pudo leer y se omitió</numerusform>
            <numerusform>, %n no se pudieron leer y se omitieron</numerusform>
        </translation>
    </message>
    <message>
        <source>Would take %1 and add %2</source>
        <translation>Se tomaría: %1; se añadiría: %2</translation>
    </message>
    <message>
        <source>Took %1 and added %2</source>
        <translation>Tomado: %1; añadido: %2</translation>
    </message>
</context>
<context>
    <name>BackupModel</name>
    <message>
        <source>Backing up…</source>
        <translation>Haciendo copia de seguridad…</translation>
    </message>
    <message>
        <source>No automatic backup yet.</source>
        <translation>Aún no hay ninguna copia de seguridad automática.</translation>
    </message>
    <message>
        <source>Last backup: %1, %2</source>
        <translation>Última copia de seguridad: %1, %2</translation>
    </message>
    <message>
        <source>Automatic backups are kept on this computer&apos;s disk, beside your readings. “Back up…” puts a copy elsewhere.</source>
        <translation>Las copias de seguridad automáticas se guardan en el disco de este equipo, junto a tus mediciones. «Copia de seguridad…» guarda una copia en otro lugar.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>No se pudo abrir el diálogo para guardar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up there: choose a folder on this computer.</source>
        <translation>No se pudo hacer la copia de seguridad ahí: elige una carpeta de este equipo.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Copia de seguridad guardada en %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up: %1</source>
        <translation>No se pudo hacer la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Tivanel backups</source>
        <translation>Copias de seguridad de Tivanel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file dialog.</source>
        <translation>No se pudo abrir el diálogo de archivos.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file: choose one on this computer.</source>
        <translation>No se pudo leer ese archivo: elige uno de este equipo.</translation>
    </message>
</context>
<context>
    <name>DesktopShare</name>
    <message>
        <source>The file to copy is gone.</source>
        <translation>El archivo que se iba a copiar ya no existe.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>No se pudo guardar la copia ahí.</translation>
    </message>
</context>
<context>
    <name>ExportFiles</name>
    <message>
        <source>Couldn&apos;t create the file: %1.</source>
        <translation>No se pudo crear el archivo: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file. Please try again.</source>
        <translation>No se pudo crear el archivo. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file (%1). Please try again.</source>
        <translation>No se pudo crear el archivo (%1). Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Glucose</name>
    <message>
        <source>Fasting</source>
        <translation>En ayunas</translation>
    </message>
    <message>
        <source>Before meal</source>
        <translation>Antes de comer</translation>
    </message>
    <message>
        <source>After meal</source>
        <translation>Después de comer</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Al acostarse</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>En rango</translation>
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
        <translation>Prediabetes</translation>
    </message>
    <message>
        <source>Gestational</source>
        <translation>Gestacional</translation>
    </message>
    <message>
        <source>Just tracking</source>
        <translation>Solo seguimiento</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Your logged readings will appear here.</source>
        <translation>Aquí aparecerán las mediciones que registres.</translation>
    </message>
    <message>
        <source>No readings match these filters.</source>
        <translation>Ninguna medición coincide con estos filtros.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Quitar filtros</translation>
    </message>
    <message>
        <source>%1 · avg %2</source>
        <translation>%1 · prom. %2</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Eliminar medición</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Search readings</source>
        <translation>Buscar mediciones</translation>
    </message>
</context>
<context>
    <name>HomeChartCard</name>
    <message>
        <source>Chart range</source>
        <translation>Periodo del gráfico</translation>
    </message>
    <message>
        <source>No readings in this range yet.</source>
        <translation>Aún no hay mediciones en este periodo.</translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Línea de glucosa, 1 medición, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Línea de glucosa, %n medición, de %1 a %2 %3</numerusform>
            <numerusform>Línea de glucosa, %n mediciones, de %1 a %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message>
        <source>Good morning</source>
        <translation>Buenos días</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Buenas tardes</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Buenas tardes</translation>
    </message>
    <message>
        <source>Good night</source>
        <translation>Buenas noches</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Logging streak, %1</source>
        <translation>Racha de registros, %1</translation>
    </message>
    <message>
        <source>Latest reading, %1, %2, %3</source>
        <translation>Última medición, %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Latest reading</source>
        <translation>Última medición</translation>
    </message>
    <message>
        <source>Log your first reading to see your line come alive.</source>
        <translation>Registra tu primera medición y verás cómo cobra vida tu gráfico.</translation>
    </message>
    <message>
        <source>Add reading</source>
        <translation>Añadir medición</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tiempo en rango</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Readings today</source>
        <translation>Mediciones hoy</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Cargando mediciones anteriores…</translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n medición</numerusform>
            <numerusform>%1 · %n mediciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecha</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>No se pudo deshacer la importación. Tus mediciones no han cambiado.</translation>
    </message>
</context>
<context>
    <name>ImportSheet</name>
    <message>
        <source>Import readings</source>
        <translation>Importar mediciones</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.json *.jsonl)</source>
        <translation>Exportaciones (*.csv *.txt *.tsv *.json *.jsonl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the file to import in the dialog.</source>
        <translation>Elige en el diálogo el archivo que quieres importar.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>New readings</source>
        <translation>Mediciones nuevas</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Ya estaban</translation>
    </message>
    <message>
        <source>Events joined</source>
        <translation>Eventos unidos</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Filas omitidas</translation>
    </message>
    <message>
        <source>Hide skipped rows</source>
        <translation>Ocultar filas omitidas</translation>
    </message>
    <message>
        <source>Show skipped rows</source>
        <translation>Mostrar filas omitidas</translation>
    </message>
    <message>
        <source>Day and month</source>
        <translation>Día y mes</translation>
    </message>
    <message>
        <source>Day and month order</source>
        <translation>Orden de día y mes</translation>
    </message>
    <message>
        <source>The file does not say which comes first. Check the dates above.</source>
        <translation>El archivo no indica cuál va primero. Revisa las fechas de arriba.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>The file&apos;s times carry no zone: they are read in this one.</source>
        <translation>Las horas del archivo no indican zona horaria: se interpretan en esta.</translation>
    </message>
    <message>
        <source>Daily averages</source>
        <translation>Promedios diarios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Este equipo (%1)</translation>
    </message>
    <message>
        <source>Readings moved forward past the hour the clocks skip: %1.</source>
        <translation>Mediciones adelantadas tras la hora omitida por el cambio de horario: %1.</translation>
    </message>
    <message>
        <source>Readings in the hour the clocks repeat, each kept: %1.</source>
        <translation>Mediciones en la hora repetida por el cambio de horario, conservadas todas: %1.</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Primero el día</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Primero el mes</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>No new readings to show</source>
        <translation>No hay mediciones nuevas que mostrar</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest year, %1: %2</source>
        <translation>El año más reciente, %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>Importar %n medición</numerusform>
            <numerusform>Importar %n mediciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>Importadas %1 de %n medición</numerusform>
            <numerusform>Importadas %1 de %n mediciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Undoing the import…</source>
        <translation>Deshaciendo la importación…</translation>
    </message>
    <message>
        <source>Exports (CSV, text, JSON)</source>
        <translation>Exportaciones (CSV, texto, JSON)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Archivos JSON</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importar mediciones</translation>
    </message>
    <message>
        <source>The desktop&apos;s file dialog could not be opened.</source>
        <translation>No se pudo abrir el diálogo de archivos del escritorio.</translation>
    </message>
    <message>
        <source>Only files on this computer can be imported.</source>
        <translation>Solo se pueden importar archivos de este equipo.</translation>
    </message>
    <message>
        <source>The readings are not open.</source>
        <translation>Las mediciones no están abiertas.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Este archivo no se puede importar: %1.</translation>
    </message>
    <message>
        <source>Import cancelled. Nothing was written.</source>
        <translation>Importación cancelada. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the readings. Nothing was written.</source>
        <translation>No se pudieron importar las mediciones. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Nothing new to import: these readings are already here.</source>
        <translation>No hay nada nuevo que importar: estas mediciones ya estaban.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>Se importó %n medición.</numerusform>
            <numerusform>Se importaron %n mediciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>No se pudo deshacer la importación. Tus mediciones no han cambiado.</translation>
    </message>
</context>
<context>
    <name>ImportsSheet</name>
    <message>
        <source>Imports</source>
        <translation>Importaciones</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>No imports yet. Bring readings in with Import readings… in Settings.</source>
        <translation>Aún no hay importaciones. Trae mediciones con Importar mediciones… en Ajustes.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <translation>Deshacer la importación de %1</translation>
    </message>
</context>
<context>
    <name>InsightsEngine</name>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Madrugada</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message>
        <source>Time in range: %1, %2, %3</source>
        <translation>Tiempo en rango: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: no readings</source>
        <translation>%1: sin mediciones</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tiempo en rango</translation>
    </message>
    <message>
        <source>Time-of-day pattern</source>
        <translation>Patrón según la hora del día</translation>
    </message>
    <message>
        <source>Meal impact</source>
        <translation>Efecto de las comidas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Bajas</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Altas</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Exportar informe para el médico</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Cargando mediciones anteriores…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>Log a few more readings and your patterns will appear here (we need at least 3).</source>
        <translation>Registra algunas mediciones más y aquí aparecerán tus patrones (necesitamos al menos 3).</translation>
    </message>
    <message>
        <source>Tag readings as “Before meal” and “After meal” to see your typical spike.</source>
        <translation>Etiqueta mediciones como «Antes de comer» y «Después de comer» para ver tu subida típica.</translation>
    </message>
    <message>
        <source>Average change from before-meal to after-meal readings.</source>
        <translation>Cambio promedio entre las mediciones antes de comer y después de comer.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>En rango</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Steadiest in the %1; most out-of-range in the %2.</source>
        <translation>Más estable por la %1; más fuera de rango por la %2.</translation>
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
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>Log a reading</source>
        <translation>Registrar una medición</translation>
    </message>
</context>
<context>
    <name>MainTabController</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>MainTabView</name>
    <message>
        <source>Share Tivanel</source>
        <translation>Compartir Tivanel</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nueva medición</translation>
    </message>
    <message>
        <source>Edit reading</source>
        <translation>Editar medición</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Rango objetivo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importar mediciones</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importaciones</translation>
    </message>
    <message>
        <source>Enjoying Tivanel?</source>
        <translation>¿Te gusta Tivanel?</translation>
    </message>
    <message>
        <source>Rate in Software</source>
        <translation>Valorar en Software</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>OlderReadingsNote</name>
    <message>
        <source>Couldn&apos;t load older readings.</source>
        <translation>No se pudieron cargar las mediciones anteriores.</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Cargando mediciones anteriores…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Love it, continue</source>
        <translation>Me encanta, continuar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Your blood sugar, finally calm.</source>
        <translation>Tu glucosa, por fin en calma.</translation>
    </message>
    <message>
        <source>Let&apos;s set you up.</source>
        <translation>Vamos a prepararlo todo.</translation>
    </message>
    <message>
        <source>Logging takes one tap.</source>
        <translation>Registrar es un solo toque.</translation>
    </message>
    <message>
        <source>Insights you can trust.</source>
        <translation>Análisis en los que puedes confiar.</translation>
    </message>
    <message>
        <source>Reminders &amp; health sync, optional.</source>
        <translation>Recordatorios y sincronización de salud, opcionales.</translation>
    </message>
    <message>
        <source>Track every reading in seconds and see the patterns that matter — beautifully, and privately.</source>
        <translation>Registra cada medición en segundos y descubre los patrones que importan, con un diseño cuidado y en privado.</translation>
    </message>
    <message>
        <source>You can change any of this later in Settings.</source>
        <translation>Puedes cambiar todo esto más adelante en Ajustes.</translation>
    </message>
    <message>
        <source>Tap the button and watch a reading land on your line.</source>
        <translation>Toca el botón y verás cómo aparece una medición en tu gráfico.</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and doesn&apos;t provide medical advice.</source>
        <translation>Tivanel no es un dispositivo médico y no ofrece consejo médico.</translation>
    </message>
    <message>
        <source>Turn them on whenever you like — reminders when you add one, health sync from Settings.</source>
        <translation>Actívalos cuando quieras: los recordatorios al añadir uno y la sincronización de salud desde Ajustes.</translation>
    </message>
    <message>
        <source>142 — nice!</source>
        <translation>142 — ¡genial!</translation>
    </message>
    <message>
        <source>Try it →</source>
        <translation>Pruébalo →</translation>
    </message>
    <message>
        <source>Time-in-range and time-of-day patterns, computed on your computer.</source>
        <translation>Tiempo en rango y patrones según la hora del día, calculados en tu equipo.</translation>
    </message>
    <message>
        <source>No account. No cloud. Your data never leaves your device.</source>
        <translation>Sin cuenta. Sin nube. Tus datos nunca salen de tu dispositivo.</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Recordatorios de control</translation>
    </message>
    <message>
        <source>Get gentle nudges to check at your best times.</source>
        <translation>Recibe avisos discretos para medirte en los mejores momentos.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Sync readings with your health store, both ways.</source>
        <translation>Sincroniza las mediciones con tu app de salud, en ambos sentidos.</translation>
    </message>
</context>
<context>
    <name>ProgressDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Removed %n reading(s).</source>
        <translation>
            <numerusform>Se eliminó %n medición.</numerusform>
            <numerusform>Se eliminaron %n mediciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1 that a later import found already here.</source>
        <translation>Se conservaron %1 que una importación posterior encontró ya presentes.</translation>
    </message>
</context>
<context>
    <name>QuickLogModel</name>
    <message>
        <source>Edit reading</source>
        <translation>Editar medición</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nueva medición</translation>
    </message>
    <message>
        <source>Not a number — it won&apos;t be saved.</source>
        <translation>No es un número: no se guardará.</translation>
    </message>
    <message>
        <source>Use 0 or more.</source>
        <translation>Usa 0 o más.</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sin valor</translation>
    </message>
    <message>
        <source>millimoles per litre</source>
        <translation>milimoles por litro</translation>
    </message>
    <message>
        <source>milligrams per decilitre</source>
        <translation>miligramos por decilitro</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2.</source>
        <translation>Introduce un valor entre %1 y %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this reading. Please try again.</source>
        <translation>No se pudo guardar esta medición. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this reading. Please try again.</source>
        <translation>No se pudo eliminar esta medición. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>QuickLogSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter a value</source>
        <translation>Introduce un valor</translation>
    </message>
    <message>
        <source>Value in %1</source>
        <translation>Valor en %1</translation>
    </message>
    <message>
        <source>That reading looks unusual — double-check?</source>
        <translation>Esta medición parece inusual: ¿la revisas?</translation>
    </message>
    <message>
        <source>Glucose value</source>
        <translation>Valor de glucosa</translation>
    </message>
    <message>
        <source>Decrease value</source>
        <translation>Reducir valor</translation>
    </message>
    <message>
        <source>Slide or tap to set</source>
        <translation>Desliza o toca para ajustar</translation>
    </message>
    <message>
        <source>Increase value</source>
        <translation>Aumentar valor</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date, %1</source>
        <translation>Fecha, %1</translation>
    </message>
    <message>
        <source>Time, %1</source>
        <translation>Hora, %1</translation>
    </message>
    <message>
        <source>Add details (optional)</source>
        <translation>Añadir detalles (opcional)</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>Carbs (g)</source>
        <translation>Carbohidratos (g)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulina (unidades)</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Medicación</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Eliminar medición</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>a. m. o p. m.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Glucose check</source>
        <translation>Control de glucosa</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Log your blood sugar in Tivanel.</source>
        <translation>Registra tu glucosa en Tivanel.</translation>
    </message>
    <message>
        <source> — log it in Tivanel.</source>
        <translation> — regístralo en Tivanel.</translation>
    </message>
    <message>
        <source>Time to check</source>
        <translation>Hora de medirte</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message>
        <source>Log reading</source>
        <translation>Registrar medición</translation>
    </message>
</context>
<context>
    <name>ReminderEditor</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>a. m. o p. m.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Glucose check</source>
        <translation>Control de glucosa</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Guardar recordatorio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Add a reminder and Tivanel will nudge you to check at the right times.</source>
        <translation>Añade un recordatorio y Tivanel te avisará para medirte en los momentos adecuados.</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Añadir recordatorio</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Las notificaciones están desactivadas</translation>
    </message>
    <message>
        <source>Enable notifications for Tivanel in your system settings so reminders can reach you.</source>
        <translation>Activa las notificaciones de Tivanel en los ajustes del sistema para que te lleguen los recordatorios.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Tivanel — Glucose Report</source>
        <translation>Tivanel — Informe de glucosa</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>Último %n día · Unidades: %1</numerusform>
            <numerusform>Últimos %n días · Unidades: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings: %1    Average: %2    Lows: %3    Highs: %4</source>
        <translation>Mediciones: %1    Promedio: %2    Bajas: %3    Altas: %4</translation>
    </message>
    <message>
        <source>Time in range: %1%   (Low %2% · High %3%)</source>
        <translation>Tiempo en rango: %1&#xa0;%   (Bajo %2&#xa0;% · Alto %3&#xa0;%)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor before making any medical decisions.</source>
        <translation>Generado por Tivanel. No es un dispositivo médico; no diagnostica ni trata. Consulta a tu médico antes de tomar cualquier decisión médica.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Cargando mediciones anteriores…</translation>
    </message>
    <message>
        <source>Average: none</source>
        <translation>Promedio: ninguno</translation>
    </message>
    <message>
        <source>Average: %1 %2</source>
        <translation>Promedio: %1 %2</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Mediciones: %1</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Prom.</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Bajas</translation>
    </message>
    <message>
        <source>Lows: %1</source>
        <translation>Bajas: %1</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Altas</translation>
    </message>
    <message>
        <source>Highs: %1</source>
        <translation>Altas: %1</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>En rango</translation>
    </message>
    <message>
        <source>In range: %1</source>
        <translation>En rango: %1</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>Último %n día · %1</numerusform>
            <numerusform>Últimos %n días · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Línea de glucosa, 1 medición, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Línea de glucosa, %n medición, de %1 a %2 %3</numerusform>
            <numerusform>Línea de glucosa, %n mediciones, de %1 a %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Doctor Report</source>
        <translation>Informe para el médico</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Tivanel Report</source>
        <translation>Informe de Tivanel</translation>
    </message>
    <message>
        <source>Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.</source>
        <translation>La vista previa muestra lo que contendrá tu PDF. El pie de página incluye una nota indicando que Tivanel no es un dispositivo médico.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
</context>
<context>
    <name>RestoreModel</name>
    <message>
        <source>Your readings could not be opened, so nothing can be restored into them.</source>
        <translation>No se pudieron abrir tus mediciones, así que no se puede restaurar nada en ellas.</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Creada el %1</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Rango objetivo</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Tipo de diabetes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Health sync</source>
        <translation>Sincronización de salud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>Se añadió %n medición.</numerusform>
            <numerusform>Se añadieron %n mediciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n ya estaba.</numerusform>
            <numerusform>%n ya estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>Took its settings and added %1.</source>
        <translation>Se aplicaron los ajustes de la copia. Nuevos: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n recordatorio</numerusform>
            <numerusform>%n recordatorios</numerusform>
        </translation>
    </message>
    <message>
        <source>Its settings and reminders could not be taken: %1</source>
        <translation>No se pudieron aplicar los ajustes y recordatorios de la copia: %1</translation>
    </message>
</context>
<context>
    <name>RestoreSheet</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Comprobando la copia de seguridad…</translation>
    </message>
    <message>
        <source>This file can&apos;t be restored: %1</source>
        <translation>Este archivo no se puede restaurar: %1</translation>
    </message>
    <message>
        <source>Nothing was merged: %1</source>
        <translation>No se ha combinado nada: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>In the backup, not here</source>
        <translation>En la copia, no aquí</translation>
    </message>
    <message>
        <source>Here, not in the backup</source>
        <translation>Aquí, no en la copia</translation>
    </message>
    <message>
        <source>In both</source>
        <translation>En ambos</translation>
    </message>
    <message>
        <source>In the backup, unreadable</source>
        <translation>En la copia, ilegibles</translation>
    </message>
    <message>
        <source>Settings and reminders</source>
        <translation>Ajustes y recordatorios</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Ajustes distintos</translation>
    </message>
    <message>
        <source>Reminders only in the backup</source>
        <translation>Recordatorios solo en la copia</translation>
    </message>
    <message>
        <source>Reminders that differ</source>
        <translation>Recordatorios distintos</translation>
    </message>
    <message>
        <source>Also take its settings and reminders</source>
        <translation>Aplicar también sus ajustes y recordatorios</translation>
    </message>
    <message>
        <source>Merge adds the backup&apos;s readings that are not here. Nothing here is changed or deleted.</source>
        <translation>Combinar añade las mediciones de la copia de seguridad que no están aquí. No se cambia ni se elimina nada de lo que ya hay.</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Combinando…</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ScreenPlaceholder</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>SettingsLinkRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation>Se abre en tu navegador</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>Activos: %1</translation>
    </message>
    <message>
        <source>No health store is available on this computer.</source>
        <translation>No hay ninguna app de salud disponible en este equipo.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your readings. Please try again.</source>
        <translation>No se pudieron eliminar tus mediciones. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Rango objetivo</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Tipo de diabetes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Recordatorios de control</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Sync with health store</source>
        <translation>Sincronizar con la app de salud</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Exportar informe para el médico</translation>
    </message>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Exportar todos los datos (CSV)</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Copia de seguridad…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Import readings…</source>
        <translation>Importar mediciones…</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importaciones</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Eliminar todos los datos</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contactar con asistencia</translation>
    </message>
    <message>
        <source>Rate Tivanel</source>
        <translation>Valorar Tivanel</translation>
    </message>
    <message>
        <source>Share Tivanel</source>
        <translation>Compartir Tivanel</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and does not provide medical advice.</source>
        <translation>Tivanel no es un dispositivo médico y no ofrece consejo médico.</translation>
    </message>
    <message>
        <source>Made with care. Your data stays on your device.</source>
        <translation>Hecho con cariño. Tus datos se quedan en tu dispositivo.</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>¿Eliminar todos los datos?</translation>
    </message>
    <message>
        <source>This permanently removes every reading from this device. It cannot be undone.</source>
        <translation>Se eliminarán para siempre todas las mediciones de este dispositivo. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SetupStep</name>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>What are you tracking?</source>
        <translation>¿Qué quieres controlar?</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Save a copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Compartir %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Hoja de cálculo CSV</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Enviar por correo</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link.</source>
        <translation>No se pudo abrir el enlace.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start your e-mail program.</source>
        <translation>No se pudo iniciar tu programa de correo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the folder.</source>
        <translation>No se pudo mostrar la carpeta.</translation>
    </message>
    <message>
        <source>The file to copy is gone.</source>
        <translation>El archivo que se iba a copiar ya no existe.</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>No se pudo abrir el diálogo para guardar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>No se pudo guardar la copia ahí.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Guardado en %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy.</source>
        <translation>No se pudo copiar.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Enlace copiado.</translation>
    </message>
</context>
<context>
    <name>StoreErrorView</name>
    <message>
        <source>Restoring…</source>
        <translation>Restaurando…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>Tivanel can&apos;t open your readings</source>
        <translation>Tivanel no puede abrir tus mediciones</translation>
    </message>
    <message>
        <source>The readings file %1 could not be opened. It has been left exactly as it was: nothing was read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.</source>
        <translation>No se pudo abrir el archivo de mediciones %1. Se ha dejado exactamente como estaba: no se ha leído, cambiado ni eliminado nada. Muévelo a otro sitio o restaura una copia de seguridad y vuelve a iniciar Tivanel.</translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message>
        <source>Restore from the backup of %1</source>
        <translation>Restaurar la copia de seguridad del %1</translation>
    </message>
    <message>
        <source>The damaged files were moved aside, not deleted, in %1: %2.</source>
        <translation>Los archivos dañados se han apartado, no eliminado, en %1: %2.</translation>
    </message>
    <message>
        <source>The backup was restored, but the new readings file could not be opened: %1</source>
        <translation>Se restauró la copia de seguridad, pero no se pudo abrir el nuevo archivo de mediciones: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>Se restauró %n medición de la copia de seguridad.</numerusform>
            <numerusform>Se restauraron %n mediciones de la copia de seguridad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the backup: %1</source>
        <translation>No se pudo restaurar la copia de seguridad: %1</translation>
    </message>
</context>
<context>
    <name>TargetRange</name>
    <message>
        <source>Both targets must be numbers.</source>
        <translation>Ambos límites deben ser números.</translation>
    </message>
    <message>
        <source>The low target must be at least %1.</source>
        <translation>El mínimo debe ser al menos %1.</translation>
    </message>
    <message>
        <source>The high target must be at most %1.</source>
        <translation>El máximo debe ser como mucho %1.</translation>
    </message>
    <message>
        <source>The high target must be at least %1 above the low one.</source>
        <translation>El máximo debe superar al mínimo en al menos %1.</translation>
    </message>
</context>
<context>
    <name>TargetRangeModel</name>
    <message>
        <source>Reset to %1</source>
        <translation>Restablecer a %1</translation>
    </message>
    <message>
        <source>Type a number for the low target.</source>
        <translation>Escribe un número para el mínimo.</translation>
    </message>
    <message>
        <source>Type a number for the high target.</source>
        <translation>Escribe un número para el máximo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your target range. Please try again.</source>
        <translation>No se pudo guardar tu rango objetivo. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>TargetRangeSheet</name>
    <message>
        <source>Decrease %1</source>
        <translation>Reducir %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Rango objetivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Readings between the two targets, both included, count as in range everywhere in Tivanel.</source>
        <translation>Las mediciones entre el mínimo y el máximo, ambos incluidos, cuentan como en rango en todo Tivanel.</translation>
    </message>
</context>
<context>
    <name>TivanelWidgetEntryView</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap to log</source>
        <translation>Toca y registra</translation>
    </message>
    <message>
        <source>Tap to log your
first reading</source>
        <translation>Toca y registra
tu primera medición</translation>
    </message>
    <message>
        <source>Time in range %1%</source>
        <translation>Tiempo en rango %1&#xa0;%</translation>
    </message>
</context>
</TS>
