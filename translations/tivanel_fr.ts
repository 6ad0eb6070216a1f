<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Tivanel backups (*.tivanel)</source>
        <translation>Sauvegardes Tivanel (*.tivanel)</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n réglage</numerusform>
            <numerusform>%n réglages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n rappel</numerusform>
            <numerusform>%n rappels</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up %1, %2 and %3 to %4</source>
        <translation>Sauvegarde de %1, %2 et %3 dans %4</translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n était déjà présente</numerusform>
            <numerusform>%n étaient déjà présentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 from %2; %3</source>
        <translation>Ajout prévu : %1 depuis %2 ; %3</translation>
    </message>
    <message>
        <source>Added %1 from %2; %3</source>
        <translation>Ajout : %1 depuis %2 ; %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n illisible serait ignorée</numerusform>
            <numerusform>, %n illisibles seraient ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n illisible a été ignorée</numerusform>
            <numerusform>, %n illisibles ont été ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>Would take %1 and add %2</source>
        <translation>Reprise prévue : %1 ; ajout prévu : %2</translation>
    </message>
    <message>
        <source>Took %1 and added %2</source>
        <translation>Reprise : %1 ; ajout : %2</translation>
    </message>
</context>
<context>
    <name>BackupModel</name>
    <message>
        <source>Backing up…</source>
        <translation>Sauvegarde en cours…</translation>
    </message>
    <message>
        <source>No automatic backup yet.</source>
        <translation>Aucune sauvegarde automatique pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Last backup: %1, %2</source>
        <translation>Dernière sauvegarde&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Automatic backups are kept on this computer&apos;s disk, beside your readings. “Back up…” puts a copy elsewhere.</source>
        <translation>Les sauvegardes automatiques sont conservées sur le disque de cet ordinateur, à côté de vos mesures. «&#xa0;Sauvegarder…&#xa0;» en place une copie ailleurs.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Impossible d&apos;ouvrir la fenêtre d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up there: choose a folder on this computer.</source>
        <translation>Impossible de sauvegarder à cet endroit&#xa0;: choisissez un dossier sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up: %1</source>
        <translation>Échec de la sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tivanel backups</source>
        <translation>Sauvegardes Tivanel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file dialog.</source>
        <translation>Impossible d&apos;ouvrir la fenêtre de sélection de fichier.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file: choose one on this computer.</source>
        <translation>Impossible de lire ce fichier&#xa0;: choisissez-en un sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>DesktopShare</name>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Le fichier à copier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Impossible d&apos;enregistrer la copie à cet endroit.</translation>
    </message>
</context>
<context>
    <name>ExportFiles</name>
    <message>
        <source>Couldn&apos;t create the file: %1.</source>
        <translation>Impossible de créer le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file. Please try again.</source>
        <translation>Impossible de créer le fichier. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file (%1). Please try again.</source>
        <translation>Impossible de créer le fichier (%1). Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>Glucose</name>
    <message>
        <source>Fasting</source>
        <translation>À jeun</translation>
    </message>
    <message>
        <source>Before meal</source>
        <translation>Avant repas</translation>
    </message>
    <message>
        <source>After meal</source>
        <translation>Après repas</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Au coucher</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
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
        <translation>Bas</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Dans la cible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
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
        <translation>Prédiabète</translation>
    </message>
    <message>
        <source>Gestational</source>
        <translation>Gestationnel</translation>
    </message>
    <message>
        <source>Just tracking</source>
        <translation>Simple suivi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Your logged readings will appear here.</source>
        <translation>Vos mesures notées apparaîtront ici.</translation>
    </message>
    <message>
        <source>No readings match these filters.</source>
        <translation>Aucune mesure ne correspond à ces filtres.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>%1 · avg %2</source>
        <translation>%1 · moy. %2</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Supprimer la mesure</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Search readings</source>
        <translation>Rechercher des mesures</translation>
    </message>
</context>
<context>
    <name>HomeChartCard</name>
    <message>
        <source>Chart range</source>
        <translation>Période du graphique</translation>
    </message>
    <message>
        <source>No readings in this range yet.</source>
        <translation>Aucune mesure sur cette période pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Courbe de glycémie, 1 mesure, %1&#xa0;%2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Courbe de glycémie, %n mesure, de %1 à %2 %3</numerusform>
            <numerusform>Courbe de glycémie, %n mesures, de %1 à %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message>
        <source>Good morning</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Bon après-midi</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Bonsoir</translation>
    </message>
    <message>
        <source>Good night</source>
        <translation>Bonne nuit</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Logging streak, %1</source>
        <translation>Série de jours avec mesure, %1</translation>
    </message>
    <message>
        <source>Latest reading, %1, %2, %3</source>
        <translation>Dernière mesure, %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Latest reading</source>
        <translation>Dernière mesure</translation>
    </message>
    <message>
        <source>Log your first reading to see your line come alive.</source>
        <translation>Notez votre première mesure pour voir votre courbe prendre vie.</translation>
    </message>
    <message>
        <source>Add reading</source>
        <translation>Ajouter une mesure</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Temps dans la cible</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Hors cible</translation>
    </message>
    <message>
        <source>Readings today</source>
        <translation>Mesures du jour</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Chargement des mesures plus anciennes…</translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n mesure</numerusform>
            <numerusform>%1 · %n mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Impossible d&apos;annuler l&apos;importation. Vos mesures sont inchangées.</translation>
    </message>
</context>
<context>
    <name>ImportSheet</name>
    <message>
        <source>Import readings</source>
        <translation>Importer des mesures</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.json *.jsonl)</source>
        <translation>Exports (*.csv *.txt *.tsv *.json *.jsonl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the file to import in the dialog.</source>
        <translation>Choisissez le fichier à importer dans la fenêtre de dialogue.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>New readings</source>
        <translation>Nouvelles mesures</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Déjà présentes</translation>
    </message>
    <message>
        <source>Events joined</source>
        <translation>Événements rattachés</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <source>Hide skipped rows</source>
        <translation>Masquer les lignes ignorées</translation>
    </message>
    <message>
        <source>Show skipped rows</source>
        <translation>Afficher les lignes ignorées</translation>
    </message>
    <message>
        <source>Day and month</source>
        <translation>Jour et mois</translation>
    </message>
    <message>
        <source>Day and month order</source>
        <translation>Ordre du jour et du mois</translation>
    </message>
    <message>
        <source>The file does not say which comes first. Check the dates above.</source>
        <translation>Le fichier n&apos;indique pas lequel vient en premier. Vérifiez les dates ci-dessus.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>The file&apos;s times carry no zone: they are read in this one.</source>
        <translation>Les heures du fichier n&apos;indiquent aucun fuseau&#xa0;: elles sont lues dans celui-ci.</translation>
    </message>
    <message>
        <source>Daily averages</source>
        <translation>Moyennes quotidiennes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler l&apos;importation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Cet ordinateur (%1)</translation>
    </message>
    <message>
        <source>Readings moved forward past the hour the clocks skip: %1.</source>
        <translation>Mesures décalées après l&apos;heure supprimée au passage à l&apos;heure d&apos;été&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Readings in the hour the clocks repeat, each kept: %1.</source>
        <translation>Mesures dans l&apos;heure répétée au passage à l&apos;heure d&apos;hiver, toutes conservées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Jour d&apos;abord</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Mois d&apos;abord</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Non indiquée</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>No new readings to show</source>
        <translation>Aucune nouvelle mesure à afficher</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest year, %1: %2</source>
        <translation>La dernière année, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>Importer %n mesure</numerusform>
            <numerusform>Importer %n mesures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>Importation : %1 sur %n mesure</numerusform>
            <numerusform>Importation : %1 sur %n mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Undoing the import…</source>
        <translation>Annulation de l&apos;importation…</translation>
    </message>
    <message>
        <source>Exports (CSV, text, JSON)</source>
        <translation>Exports (CSV, texte, JSON)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Fichiers JSON</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importer des mesures</translation>
    </message>
    <message>
        <source>The desktop&apos;s file dialog could not be opened.</source>
        <translation>La fenêtre de sélection de fichier du bureau n&apos;a pas pu s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Only files on this computer can be imported.</source>
        <translation>Seuls les fichiers présents sur cet ordinateur peuvent être importés.</translation>
    </message>
    <message>
        <source>The readings are not open.</source>
        <translation>Les mesures ne sont pas ouvertes.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Ce fichier ne peut pas être importé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Import cancelled. Nothing was written.</source>
        <translation>Importation annulée. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the readings. Nothing was written.</source>
        <translation>Impossible d&apos;importer les mesures. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing new to import: these readings are already here.</source>
        <translation>Rien de nouveau à importer&#xa0;: ces mesures sont déjà présentes.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>%n mesure importée.</numerusform>
            <numerusform>%n mesures importées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Impossible d&apos;annuler l&apos;importation. Vos mesures sont inchangées.</translation>
    </message>
</context>
<context>
    <name>ImportsSheet</name>
    <message>
        <source>Imports</source>
        <translation>Importations</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No imports yet. Bring readings in with Import readings… in Settings.</source>
        <translation>Aucune importation pour l&apos;instant. Ajoutez des mesures avec «&#xa0;Importer des mesures…&#xa0;» dans Réglages.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <translation>Annuler l&apos;importation de %1</translation>
    </message>
</context>
<context>
    <name>InsightsEngine</name>
    <message>
        <source>Morning</source>
        <translation>Matin</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Après-midi</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message>
        <source>Time in range: %1, %2, %3</source>
        <translation>Temps dans la cible&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1&#xa0;: %2&#xa0;%3</translation>
    </message>
    <message>
        <source>%1: no readings</source>
        <translation>%1&#xa0;: aucune mesure</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Temps dans la cible</translation>
    </message>
    <message>
        <source>Time-of-day pattern</source>
        <translation>Tendance selon l&apos;heure</translation>
    </message>
    <message>
        <source>Meal impact</source>
        <translation>Effet des repas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Élevés</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Exporter le rapport médecin</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Chargement des mesures plus anciennes…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>Log a few more readings and your patterns will appear here (we need at least 3).</source>
        <translation>Notez encore quelques mesures et vos tendances apparaîtront ici (il en faut au moins 3).</translation>
    </message>
    <message>
        <source>Tag readings as “Before meal” and “After meal” to see your typical spike.</source>
        <translation>Indiquez «&#xa0;Avant repas&#xa0;» et «&#xa0;Après repas&#xa0;» sur vos mesures pour voir votre hausse habituelle après le repas.</translation>
    </message>
    <message>
        <source>Average change from before-meal to after-meal readings.</source>
        <translation>Variation moyenne entre les mesures avant et après repas.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Dans la cible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Steadiest in the %1; most out-of-range in the %2.</source>
        <translation>Période la plus stable&#xa0;: %1&#x202f;; la plus souvent hors cible&#xa0;: %2.</translation>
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
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Log a reading</source>
        <translation>Noter une mesure</translation>
    </message>
</context>
<context>
    <name>MainTabController</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>MainTabView</name>
    <message>
        <source>Share Tivanel</source>
        <translation>Partager Tivanel</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nouvelle mesure</translation>
    </message>
    <message>
        <source>Edit reading</source>
        <translation>Modifier la mesure</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Plage cible</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importer des mesures</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importations</translation>
    </message>
    <message>
        <source>Enjoying Tivanel?</source>
        <translation>Vous aimez Tivanel&#x202f;?</translation>
    </message>
    <message>
        <source>Rate in Software</source>
        <translation>Noter dans la logithèque</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>OlderReadingsNote</name>
    <message>
        <source>Couldn&apos;t load older readings.</source>
        <translation>Impossible de charger les mesures plus anciennes.</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Chargement des mesures plus anciennes…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Love it, continue</source>
        <translation>J&apos;adore, continuer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Your blood sugar, finally calm.</source>
        <translation>Votre glycémie, enfin sereine.</translation>
    </message>
    <message>
        <source>Let&apos;s set you up.</source>
        <translation>Commençons par les réglages.</translation>
    </message>
    <message>
        <source>Logging takes one tap.</source>
        <translation>Un geste suffit pour noter.</translation>
    </message>
    <message>
        <source>Insights you can trust.</source>
        <translation>Des analyses fiables.</translation>
    </message>
    <message>
        <source>Reminders &amp; health sync, optional.</source>
        <translation>Rappels et synchro santé, en option.</translation>
    </message>
    <message>
        <source>Track every reading in seconds and see the patterns that matter — beautifully, and privately.</source>
        <translation>Notez chaque mesure en quelques secondes et voyez les tendances qui comptent — avec élégance, en toute confidentialité.</translation>
    </message>
    <message>
        <source>You can change any of this later in Settings.</source>
        <translation>Vous pourrez tout modifier plus tard dans Réglages.</translation>
    </message>
    <message>
        <source>Tap the button and watch a reading land on your line.</source>
        <translation>Appuyez sur le bouton et regardez une mesure arriver sur votre courbe.</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and doesn&apos;t provide medical advice.</source>
        <translation>Tivanel n&apos;est pas un dispositif médical et ne fournit pas d&apos;avis médical.</translation>
    </message>
    <message>
        <source>Turn them on whenever you like — reminders when you add one, health sync from Settings.</source>
        <translation>Activez-les quand vous voulez — les rappels en en ajoutant un, la synchro santé dans Réglages.</translation>
    </message>
    <message>
        <source>142 — nice!</source>
        <translation>142 — super&#x202f;!</translation>
    </message>
    <message>
        <source>Try it →</source>
        <translation>Essayez →</translation>
    </message>
    <message>
        <source>Time-in-range and time-of-day patterns, computed on your computer.</source>
        <translation>Temps dans la cible et tendances selon l&apos;heure, calculés sur votre ordinateur.</translation>
    </message>
    <message>
        <source>No account. No cloud. Your data never leaves your device.</source>
        <translation>Pas de compte. Pas de cloud. Vos données ne quittent jamais votre appareil.</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Rappels de contrôle</translation>
    </message>
    <message>
        <source>Get gentle nudges to check at your best times.</source>
        <translation>Recevez de petits rappels pour contrôler votre glycémie aux moments qui vous conviennent le mieux.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Sync readings with your health store, both ways.</source>
        <translation>Synchronisez vos mesures avec votre app de santé, dans les deux sens.</translation>
    </message>
</context>
<context>
    <name>ProgressDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Removed %n reading(s).</source>
        <translation>
            <numerusform>%n mesure supprimée.</numerusform>
            <numerusform>%n mesures supprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1 that a later import found already here.</source>
        <translation>%1 conservées, car une importation ultérieure les a aussi trouvées.</translation>
    </message>
</context>
<context>
    <name>QuickLogModel</name>
    <message>
        <source>Edit reading</source>
        <translation>Modifier la mesure</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nouvelle mesure</translation>
    </message>
    <message>
        <source>Not a number — it won&apos;t be saved.</source>
        <translation>Ce n&apos;est pas un nombre — ce ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>Use 0 or more.</source>
        <translation>Indiquez 0 ou plus.</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Aucune valeur</translation>
    </message>
    <message>
        <source>millimoles per litre</source>
        <translation>millimoles par litre</translation>
    </message>
    <message>
        <source>milligrams per decilitre</source>
        <translation>milligrammes par décilitre</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2.</source>
        <translation>Saisissez une valeur de %1 à %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this reading. Please try again.</source>
        <translation>Impossible d&apos;enregistrer cette mesure. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this reading. Please try again.</source>
        <translation>Impossible de supprimer cette mesure. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>QuickLogSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter a value</source>
        <translation>Saisissez une valeur</translation>
    </message>
    <message>
        <source>Value in %1</source>
        <translation>Valeur en %1</translation>
    </message>
    <message>
        <source>That reading looks unusual — double-check?</source>
        <translation>Cette mesure semble inhabituelle — pouvez-vous la vérifier&#x202f;?</translation>
    </message>
    <message>
        <source>Glucose value</source>
        <translation>Valeur de glycémie</translation>
    </message>
    <message>
        <source>Decrease value</source>
        <translation>Diminuer la valeur</translation>
    </message>
    <message>
        <source>Slide or tap to set</source>
        <translation>Faites glisser ou touchez pour régler</translation>
    </message>
    <message>
        <source>Increase value</source>
        <translation>Augmenter la valeur</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date, %1</source>
        <translation>Date, %1</translation>
    </message>
    <message>
        <source>Time, %1</source>
        <translation>Heure, %1</translation>
    </message>
    <message>
        <source>Add details (optional)</source>
        <translation>Ajouter des détails (facultatif)</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Carbs (g)</source>
        <translation>Glucides (g)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insuline (unités)</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Médicaments</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Supprimer la mesure</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM ou PM</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Glucose check</source>
        <translation>Contrôle de glycémie</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Log your blood sugar in Tivanel.</source>
        <translation>Notez votre glycémie dans Tivanel.</translation>
    </message>
    <message>
        <source> — log it in Tivanel.</source>
        <translation> — à noter dans Tivanel.</translation>
    </message>
    <message>
        <source>Time to check</source>
        <translation>C&apos;est l&apos;heure du contrôle</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message>
        <source>Log reading</source>
        <translation>Noter la mesure</translation>
    </message>
</context>
<context>
    <name>ReminderEditor</name>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM ou PM</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Glucose check</source>
        <translation>Contrôle de glycémie</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Enregistrer le rappel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Add a reminder and Tivanel will nudge you to check at the right times.</source>
        <translation>Ajoutez un rappel et Tivanel vous invitera à contrôler votre glycémie aux bons moments.</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Les notifications sont désactivées</translation>
    </message>
    <message>
        <source>Enable notifications for Tivanel in your system settings so reminders can reach you.</source>
        <translation>Activez les notifications de Tivanel dans les réglages du système pour recevoir les rappels.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Tivanel — Glucose Report</source>
        <translation>Tivanel — Rapport glycémique</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>%n dernier jour · Unité : %1</numerusform>
            <numerusform>%n derniers jours · Unité : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings: %1    Average: %2    Lows: %3    Highs: %4</source>
        <translation>Mesures&#xa0;: %1    Moyenne&#xa0;: %2    Bas&#xa0;: %3    Élevés&#xa0;: %4</translation>
    </message>
    <message>
        <source>Time in range: %1%   (Low %2% · High %3%)</source>
        <translation>Temps dans la cible&#xa0;: %1&#xa0;%   (Bas %2&#xa0;% · Élevé %3&#xa0;%)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor before making any medical decisions.</source>
        <translation>Généré par Tivanel. Ce n&apos;est pas un dispositif médical&#x202f;; il ne diagnostique ni ne traite. Consultez votre médecin avant toute décision médicale.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Chargement des mesures plus anciennes…</translation>
    </message>
    <message>
        <source>Average: none</source>
        <translation>Moyenne&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Average: %1 %2</source>
        <translation>Moyenne&#xa0;: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Mesures&#xa0;: %1</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Lows: %1</source>
        <translation>Bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Élevés</translation>
    </message>
    <message>
        <source>Highs: %1</source>
        <translation>Élevés&#xa0;: %1</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Dans la cible</translation>
    </message>
    <message>
        <source>In range: %1</source>
        <translation>Dans la cible&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>%n dernier jour · %1</numerusform>
            <numerusform>%n derniers jours · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Courbe de glycémie, 1 mesure, %1&#xa0;%2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Courbe de glycémie, %n mesure, de %1 à %2 %3</numerusform>
            <numerusform>Courbe de glycémie, %n mesures, de %1 à %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Doctor Report</source>
        <translation>Rapport médecin</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Tivanel Report</source>
        <translation>Rapport Tivanel</translation>
    </message>
    <message>
        <source>Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.</source>
        <translation>L&apos;aperçu reflète le contenu de votre PDF. Le pied de page précise que Tivanel n&apos;est pas un dispositif médical.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>RestoreModel</name>
    <message>
        <source>Your readings could not be opened, so nothing can be restored into them.</source>
        <translation>Vos mesures n&apos;ont pas pu être ouvertes&#xa0;: rien ne peut donc y être restauré.</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Créée le %1</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Plage cible</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Type de diabète</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Health sync</source>
        <translation>Synchro santé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>%n mesure ajoutée.</numerusform>
            <numerusform>%n mesures ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n était déjà présente.</numerusform>
            <numerusform>%n étaient déjà présentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Took its settings and added %1.</source>
        <translation>Réglages de la sauvegarde repris, avec %1 en plus.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n rappel</numerusform>
            <numerusform>%n rappels</numerusform>
        </translation>
    </message>
    <message>
        <source>Its settings and reminders could not be taken: %1</source>
        <translation>Les réglages et rappels de la sauvegarde n&apos;ont pas pu être repris&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RestoreSheet</name>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Vérification de la sauvegarde…</translation>
    </message>
    <message>
        <source>This file can&apos;t be restored: %1</source>
        <translation>Ce fichier ne peut pas être restauré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was merged: %1</source>
        <translation>Rien n&apos;a été fusionné&#xa0;: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>In the backup, not here</source>
        <translation>Dans la sauvegarde, pas ici</translation>
    </message>
    <message>
        <source>Here, not in the backup</source>
        <translation>Ici, pas dans la sauvegarde</translation>
    </message>
    <message>
        <source>In both</source>
        <translation>Dans les deux</translation>
    </message>
    <message>
        <source>In the backup, unreadable</source>
        <translation>Dans la sauvegarde, illisibles</translation>
    </message>
    <message>
        <source>Settings and reminders</source>
        <translation>Réglages et rappels</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Réglages différents</translation>
    </message>
    <message>
        <source>Reminders only in the backup</source>
        <translation>Rappels uniquement dans la sauvegarde</translation>
    </message>
    <message>
        <source>Reminders that differ</source>
        <translation>Rappels différents</translation>
    </message>
    <message>
        <source>Also take its settings and reminders</source>
        <translation>Reprendre aussi les réglages et rappels de la sauvegarde</translation>
    </message>
    <message>
        <source>Merge adds the backup&apos;s readings that are not here. Nothing here is changed or deleted.</source>
        <translation>La fusion ajoute les mesures de la sauvegarde absentes ici. Rien n&apos;est modifié ni supprimé ici.</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Fusion en cours…</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ScreenPlaceholder</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SettingsLinkRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation>S&apos;ouvre dans votre navigateur</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>Actifs&#xa0;: %1</translation>
    </message>
    <message>
        <source>No health store is available on this computer.</source>
        <translation>Aucune app de santé n&apos;est disponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your readings. Please try again.</source>
        <translation>Impossible de supprimer vos mesures. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Plage cible</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Type de diabète</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Rappels de contrôle</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Sync with health store</source>
        <translation>Synchroniser avec l&apos;app de santé</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Exporter le rapport médecin</translation>
    </message>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Exporter toutes les données (CSV)</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Sauvegarder…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Import readings…</source>
        <translation>Importer des mesures…</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importations</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Supprimer toutes les données</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contacter l&apos;assistance</translation>
    </message>
    <message>
        <source>Rate Tivanel</source>
        <translation>Noter Tivanel</translation>
    </message>
    <message>
        <source>Share Tivanel</source>
        <translation>Partager Tivanel</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and does not provide medical advice.</source>
        <translation>Tivanel n&apos;est pas un dispositif médical et ne fournit pas d&apos;avis médical.</translation>
    </message>
    <message>
        <source>Made with care. Your data stays on your device.</source>
        <translation>Conçu avec soin. Vos données restent sur votre appareil.</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Supprimer toutes les données&#x202f;?</translation>
    </message>
    <message>
        <source>This permanently removes every reading from this device. It cannot be undone.</source>
        <translation>Toutes les mesures seront définitivement supprimées de cet appareil. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>SetupStep</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>What are you tracking?</source>
        <translation>Que suivez-vous&#x202f;?</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Save a copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Partager %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ShareSheetModel</name>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>Feuille de calcul CSV</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link.</source>
        <translation>Impossible d&apos;ouvrir le lien.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start your e-mail program.</source>
        <translation>Impossible de lancer votre messagerie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the folder.</source>
        <translation>Impossible d&apos;afficher le dossier.</translation>
    </message>
    <message>
        <source>The file to copy is gone.</source>
        <translation>Le fichier à copier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Impossible d&apos;ouvrir la fenêtre d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Impossible d&apos;enregistrer la copie à cet endroit.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy.</source>
        <translation>Impossible de copier.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Lien copié.</translation>
    </message>
</context>
<context>
    <name>StoreErrorView</name>
    <message>
        <source>Restoring…</source>
        <translation>Restauration…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>Tivanel can&apos;t open your readings</source>
        <translation>Tivanel ne peut pas ouvrir vos mesures</translation>
    </message>
    <message>
        <source>The readings file %1 could not be opened. It has been left exactly as it was: nothing was read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.</source>
        <translation>Le fichier de mesures %1 n&apos;a pas pu être ouvert. Il a été laissé tel quel&#xa0;: rien n&apos;y a été lu, modifié ni supprimé. Déplacez-le ailleurs ou restaurez une sauvegarde, puis relancez Tivanel.</translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message>
        <source>Restore from the backup of %1</source>
        <translation>Restaurer la sauvegarde du %1</translation>
    </message>
    <message>
        <source>The damaged files were moved aside, not deleted, in %1: %2.</source>
        <translation>Les fichiers endommagés ont été mis de côté, pas supprimés, dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The backup was restored, but the new readings file could not be opened: %1</source>
        <translation>La sauvegarde a été restaurée, mais le nouveau fichier de mesures n&apos;a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>%n mesure restaurée depuis la sauvegarde.</numerusform>
            <numerusform>%n mesures restaurées depuis la sauvegarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the backup: %1</source>
        <translation>Impossible de restaurer la sauvegarde&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TargetRange</name>
    <message>
        <source>Both targets must be numbers.</source>
        <translation>Les deux seuils doivent être des nombres.</translation>
    </message>
    <message>
        <source>The low target must be at least %1.</source>
        <translation>Le seuil bas doit être d&apos;au moins %1.</translation>
    </message>
    <message>
        <source>The high target must be at most %1.</source>
        <translation>Le seuil haut doit être d&apos;au plus %1.</translation>
    </message>
    <message>
        <source>The high target must be at least %1 above the low one.</source>
        <translation>Le seuil haut doit dépasser le seuil bas d&apos;au moins %1.</translation>
    </message>
</context>
<context>
    <name>TargetRangeModel</name>
    <message>
        <source>Reset to %1</source>
        <translation>Revenir à %1</translation>
    </message>
    <message>
        <source>Type a number for the low target.</source>
        <translation>Saisissez un nombre pour le seuil bas.</translation>
    </message>
    <message>
        <source>Type a number for the high target.</source>
        <translation>Saisissez un nombre pour le seuil haut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your target range. Please try again.</source>
        <translation>Impossible d&apos;enregistrer votre plage cible. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>TargetRangeSheet</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer le seuil %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter le seuil %1</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Plage cible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Readings between the two targets, both included, count as in range everywhere in Tivanel.</source>
        <translation>Les mesures comprises entre les deux seuils, bornes incluses, sont comptées dans la cible partout dans Tivanel.</translation>
    </message>
</context>
<context>
    <name>TivanelWidgetEntryView</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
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
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap to log</source>
        <translation>Noter une mesure</translation>
    </message>
    <message>
        <source>Tap to log your
first reading</source>
        <translation>Notez votre
première mesure</translation>
    </message>
    <message>
        <source>Time in range %1%</source>
        <translation>Temps dans la cible %1&#xa0;%</translation>
    </message>
</context>
</TS>
