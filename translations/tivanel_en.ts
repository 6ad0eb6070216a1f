<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n setting</numerusform>
            <numerusform>%n settings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n reminder</numerusform>
            <numerusform>%n reminders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n was already here</numerusform>
            <numerusform>%n were already here</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n could not be read and would be skipped</numerusform>
            <numerusform>, %n could not be read and would be skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n could not be read and was skipped</numerusform>
            <numerusform>, %n could not be read and were skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Glucose line, %n reading, %1 to %2 %3</numerusform>
            <numerusform>Glucose line, %n readings, %1 to %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n reading</numerusform>
            <numerusform>%1 · %n readings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>Import %n reading</numerusform>
            <numerusform>Import %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>Imported %1 of %n reading</numerusform>
            <numerusform>Imported %1 of %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>Imported %n reading.</numerusform>
            <numerusform>Imported %n readings.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Removed %n reading(s).</source>
        <translation>
            <numerusform>Removed %n reading.</numerusform>
            <numerusform>Removed %n readings.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>Last %n day · Units: %1</numerusform>
            <numerusform>Last %n days · Units: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>Last %n day · %1</numerusform>
            <numerusform>Last %n days · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Glucose line, %n reading, %1 to %2 %3</numerusform>
            <numerusform>Glucose line, %n readings, %1 to %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreModel</name>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>Added %n reading.</numerusform>
            <numerusform>Added %n readings.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n was already here.</numerusform>
            <numerusform>%n were already here.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n reminder</numerusform>
            <numerusform>%n reminders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>Restored %n reading from the backup.</numerusform>
            <numerusform>Restored %n readings from the backup.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TivanelWidgetEntryView</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
</TS>
