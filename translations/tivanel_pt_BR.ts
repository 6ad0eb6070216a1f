<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Fazer backup</translation>
    </message>
    <message>
        <source>Tivanel backups (*.tivanel)</source>
        <translation>Backups do Tivanel (*.tivanel)</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar um backup</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation>
            <numerusform>%n medição</numerusform>
            <numerusform>%n medições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n configuração</numerusform>
            <numerusform>%n configurações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n lembrete</numerusform>
            <numerusform>%n lembretes</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up %1, %2 and %3 to %4</source>
        <translation>Backup de %1, %2 e %3 em %4</translation>
    </message>
    <message numerus="yes">
        <source>%n were already here</source>
        <translation>
            <numerusform>%n já existia aqui</numerusform>
            <numerusform>%n já existiam aqui</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 from %2; %3</source>
        <translation>A adicionar: %1 de %2; %3</translation>
    </message>
    <message>
        <source>Added %1 from %2; %3</source>
        <translation>Adicionado: %1 de %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and would be skipped</source>
        <translation>
            <numerusform>, %n não pôde ser lida e seria ignorada</numerusform>
            <numerusform>, %n não puderam ser lidas e seriam ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n could not be read and were skipped</source>
        <translation>
            <numerusform>, %n não pôde ser lida e foi ignorada</numerusform>
            <numerusform>, %n não puderam ser lidas e foram ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Would take %1 and add %2</source>
        <translation>A assumir: %1; a adicionar: %2</translation>
    </message>
    <message>
        <source>Took %1 and added %2</source>
        <translation>Assumido: %1; adicionado: %2</translation>
    </message>
</context>
<context>
    <name>BackupModel</name>
    <message>
        <source>Backing up…</source>
        <translation>Fazendo backup…</translation>
    </message>
    <message>
        <source>No automatic backup yet.</source>
        <translation>Ainda não há backup automático.</translation>
    </message>
    <message>
        <source>Last backup: %1, %2</source>
        <translation>Último backup: %1, %2</translation>
    </message>
    <message>
        <source>Automatic backups are kept on this computer&apos;s disk, beside your readings. “Back up…” puts a copy elsewhere.</source>
        <translation>Os backups automáticos ficam no disco deste computador, junto com suas medições. “Fazer backup…” salva uma cópia em outro lugar.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Fazer backup</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Não foi possível abrir a janela de salvar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up there: choose a folder on this computer.</source>
        <translation>Não foi possível fazer o backup nesse local: escolha uma pasta deste computador.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Backup salvo em %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t back up: %1</source>
        <translation>Não foi possível fazer o backup: %1</translation>
    </message>
    <message>
        <source>Tivanel backups</source>
        <translation>Backups do Tivanel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar um backup</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file dialog.</source>
        <translation>Não foi possível abrir a janela de arquivos.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file: choose one on this computer.</source>
        <translation>Não foi possível ler esse arquivo: escolha um deste computador.</translation>
    </message>
</context>
<context>
    <name>DesktopShare</name>
    <message>
        <source>The file to copy is gone.</source>
        <translation>O arquivo a ser copiado não existe mais.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Não foi possível salvar a cópia nesse local.</translation>
    </message>
</context>
<context>
    <name>ExportFiles</name>
    <message>
        <source>Couldn&apos;t create the file: %1.</source>
        <translation>Não foi possível criar o arquivo: %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file. Please try again.</source>
        <translation>Não foi possível criar o arquivo. Tente novamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file (%1). Please try again.</source>
        <translation>Não foi possível criar o arquivo (%1). Tente novamente.</translation>
    </message>
</context>
<context>
    <name>Glucose</name>
    <message>
        <source>Fasting</source>
        <translation>Em jejum</translation>
    </message>
    <message>
        <source>Before meal</source>
        <translation>Antes da refeição</translation>
    </message>
    <message>
        <source>After meal</source>
        <translation>Após a refeição</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Ao deitar</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>No alvo</translation>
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
        <translation>Pré-diabetes</translation>
    </message>
    <message>
        <source>Gestational</source>
        <translation>Gestacional</translation>
    </message>
    <message>
        <source>Just tracking</source>
        <translation>Só acompanhando</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>As medições que você registrar aparecerão aqui.</translation>
    </message>
    <message>
        <source>No readings match these filters.</source>
        <translation>Nenhuma medição corresponde a estes filtros.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>%1 · avg %2</source>
        <translation>%1 · méd. %2</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Excluir medição</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Search readings</source>
        <translation>Buscar medições</translation>
    </message>
</context>
<context>
    <name>HomeChartCard</name>
    <message>
        <source>Chart range</source>
        <translation>Período do gráfico</translation>
    </message>
    <message>
        <source>No readings in this range yet.</source>
        <translation>Ainda não há medições neste período.</translation>
    </message>
</context>
<context>
    <name>HomeChartModel</name>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Linha de glicemia, 1 medição, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Linha de glicemia, %n medição, de %1 a %2 %3</numerusform>
            <numerusform>Linha de glicemia, %n medições, de %1 a %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeModel</name>
    <message>
        <source>Good morning</source>
        <translation>Bom dia</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Boa tarde</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Boa noite</translation>
    </message>
    <message>
        <source>Good night</source>
        <translation>Boa noite</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Logging streak, %1</source>
        <translation>Sequência de registros, %1</translation>
    </message>
    <message>
        <source>Latest reading, %1, %2, %3</source>
        <translation>Última medição, %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Latest reading</source>
        <translation>Última medição</translation>
    </message>
    <message>
        <source>Log your first reading to see your line come alive.</source>
        <translation>Registre sua primeira medição e veja seu gráfico ganhar vida.</translation>
    </message>
    <message>
        <source>Add reading</source>
        <translation>Adicionar medição</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tempo no alvo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fora do alvo</translation>
    </message>
    <message>
        <source>Readings today</source>
        <translation>Medições hoje</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Carregando medições anteriores…</translation>
    </message>
</context>
<context>
    <name>ImportHistoryModel</name>
    <message numerus="yes">
        <source>%1 · %n reading(s)</source>
        <translation>
            <numerusform>%1 · %n medição</numerusform>
            <numerusform>%1 · %n medições</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfeita</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Não foi possível desfazer a importação. Suas medições não foram alteradas.</translation>
    </message>
</context>
<context>
    <name>ImportSheet</name>
    <message>
        <source>Import readings</source>
        <translation>Importar medições</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.json *.jsonl)</source>
        <translation>Exportações (*.csv *.txt *.tsv *.json *.jsonl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose the file to import in the dialog.</source>
        <translation>Escolha na janela o arquivo a importar.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>New readings</source>
        <translation>Medições novas</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Já existentes</translation>
    </message>
    <message>
        <source>Events joined</source>
        <translation>Eventos unidos</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Linhas ignoradas</translation>
    </message>
    <message>
        <source>Hide skipped rows</source>
        <translation>Ocultar linhas ignoradas</translation>
    </message>
    <message>
        <source>Show skipped rows</source>
        <translation>Mostrar linhas ignoradas</translation>
    </message>
    <message>
        <source>Day and month</source>
        <translation>Dia e mês</translation>
    </message>
    <message>
        <source>Day and month order</source>
        <translation>Ordem de dia e mês</translation>
    </message>
    <message>
        <source>The file does not say which comes first. Check the dates above.</source>
        <translation>O arquivo não indica qual vem primeiro. Confira as datas acima.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>The file&apos;s times carry no zone: they are read in this one.</source>
        <translation>Os horários do arquivo não indicam fuso: são lidos neste.</translation>
    </message>
    <message>
        <source>Daily averages</source>
        <translation>Médias diárias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ImportSheetModel</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Este computador (%1)</translation>
    </message>
    <message>
        <source>Readings moved forward past the hour the clocks skip: %1.</source>
        <translation>Medições adiantadas para depois da hora pulada pela mudança de horário: %1.</translation>
    </message>
    <message>
        <source>Readings in the hour the clocks repeat, each kept: %1.</source>
        <translation>Medições na hora repetida pela mudança de horário, todas mantidas: %1.</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Dia primeiro</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Mês primeiro</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Não indicado</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>No new readings to show</source>
        <translation>Nenhuma medição nova para mostrar</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest year, %1: %2</source>
        <translation>O ano mais recente, %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n reading(s)</source>
        <translation>
            <numerusform>Importar %n medição</numerusform>
            <numerusform>Importar %n medições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n reading(s)</source>
        <translation>
            <numerusform>Importadas: %1 de %n medição</numerusform>
            <numerusform>Importadas: %1 de %n medições</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Undoing the import…</source>
        <translation>Desfazendo a importação…</translation>
    </message>
    <message>
        <source>Exports (CSV, text, JSON)</source>
        <translation>Exportações (CSV, texto, JSON)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Arquivos JSON</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importar medições</translation>
    </message>
    <message>
        <source>The desktop&apos;s file dialog could not be opened.</source>
        <translation>Não foi possível abrir a janela de arquivos da área de trabalho.</translation>
    </message>
    <message>
        <source>Only files on this computer can be imported.</source>
        <translation>Só é possível importar arquivos deste computador.</translation>
    </message>
    <message>
        <source>The readings are not open.</source>
        <translation>As medições não estão abertas.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Não é possível importar este arquivo: %1.</translation>
    </message>
    <message>
        <source>Import cancelled. Nothing was written.</source>
        <translation>Importação cancelada. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the readings. Nothing was written.</source>
        <translation>Não foi possível importar as medições. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Nothing new to import: these readings are already here.</source>
        <translation>Nada novo para importar: estas medições já existem aqui.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reading(s).</source>
        <translation>
            <numerusform>%n medição importada.</numerusform>
            <numerusform>%n medições importadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t undo the import. Your readings are unchanged.</source>
        <translation>Não foi possível desfazer a importação. Suas medições não foram alteradas.</translation>
    </message>
</context>
<context>
    <name>ImportsSheet</name>
    <message>
        <source>Imports</source>
        <translation>Importações</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>No imports yet. Bring readings in with Import readings… in Settings.</source>
        <translation>Ainda não há importações. Traga medições com Importar medições… em Ajustes.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <translation>Desfazer a importação de %1</translation>
    </message>
</context>
<context>
    <name>InsightsEngine</name>
    <message>
        <source>Morning</source>
        <translation>Manhã</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noite</translation>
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
        <translation>Tempo no alvo: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: no readings</source>
        <translation>%1: sem medições</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Análises</translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Time in range</source>
        <translation>Tempo no alvo</translation>
    </message>
    <message>
        <source>Time-of-day pattern</source>
        <translation>Padrão por horário do dia</translation>
    </message>
    <message>
        <source>Meal impact</source>
        <translation>Efeito das refeições</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Baixas</translation>
    </message>
    <message>
        <source>Highs</source>
        <translation>Altas</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Exportar relatório para o médico</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Carregando medições anteriores…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>Log a few more readings and your patterns will appear here (we need at least 3).</source>
        <translation>Registre mais algumas medições e seus padrões aparecerão aqui (precisamos de pelo menos 3).</translation>
    </message>
    <message>
        <source>Tag readings as “Before meal” and “After meal” to see your typical spike.</source>
        <translation>Marque medições como “Antes da refeição” e “Após a refeição” para ver sua elevação típica.</translation>
    </message>
    <message>
        <source>Average change from before-meal to after-meal readings.</source>
        <translation>Variação média entre as medições antes e após a refeição.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>No alvo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Steadiest in the %1; most out-of-range in the %2.</source>
        <translation>Mais estável pela %1; mais fora do alvo pela %2.</translation>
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
        <translation>Abas</translation>
    </message>
    <message>
        <source>Log a reading</source>
        <translation>Registrar uma medição</translation>
    </message>
</context>
<context>
    <name>MainTabController</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Análises</translation>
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
        <translation>Compartilhar o Tivanel</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nova medição</translation>
    </message>
    <message>
        <source>Edit reading</source>
        <translation>Editar medição</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Faixa-alvo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Import readings</source>
        <translation>Importar medições</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importações</translation>
    </message>
    <message>
        <source>Enjoying Tivanel?</source>
        <translation>Está gostando do Tivanel?</translation>
    </message>
    <message>
        <source>Rate in Software</source>
        <translation>Avaliar no Software</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>OlderReadingsNote</name>
    <message>
        <source>Couldn&apos;t load older readings.</source>
        <translation>Não foi possível carregar as medições anteriores.</translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Carregando medições anteriores…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Love it, continue</source>
        <translation>Adorei, continuar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Your blood sugar, finally calm.</source>
        <translation>Sua glicemia, finalmente tranquila.</translation>
    </message>
    <message>
        <source>Let&apos;s set you up.</source>
        <translation>Vamos configurar tudo.</translation>
    </message>
    <message>
        <source>Logging takes one tap.</source>
        <translation>Registrar leva um toque.</translation>
    </message>
    <message>
        <source>Insights you can trust.</source>
        <translation>Análises em que você pode confiar.</translation>
    </message>
    <message>
        <source>Reminders &amp; health sync, optional.</source>
        <translation>Lembretes e sincronização de saúde, opcionais.</translation>
    </message>
    <message>
        <source>Track every reading in seconds and see the patterns that matter — beautifully, and privately.</source>
        <translation>Registre cada medição em segundos e veja os padrões que importam — com um visual bonito e com privacidade.</translation>
    </message>
    <message>
        <source>You can change any of this later in Settings.</source>
        <translation>Você pode mudar tudo isso depois em Ajustes.</translation>
    </message>
    <message>
        <source>Tap the button and watch a reading land on your line.</source>
        <translation>Toque no botão e veja uma medição aparecer no seu gráfico.</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and doesn&apos;t provide medical advice.</source>
        <translation>O Tivanel não é um dispositivo médico e não oferece orientação médica.</translation>
    </message>
    <message>
        <source>Turn them on whenever you like — reminders when you add one, health sync from Settings.</source>
        <translation>Ative quando quiser — os lembretes ao adicionar um, a sincronização de saúde em Ajustes.</translation>
    </message>
    <message>
        <source>142 — nice!</source>
        <translation>142 — ótimo!</translation>
    </message>
    <message>
        <source>Try it →</source>
        <translation>Experimente →</translation>
    </message>
    <message>
        <source>Time-in-range and time-of-day patterns, computed on your computer.</source>
        <translation>Tempo no alvo e padrões por horário do dia, calculados no seu computador.</translation>
    </message>
    <message>
        <source>No account. No cloud. Your data never leaves your device.</source>
        <translation>Sem conta. Sem nuvem. Seus dados nunca saem do seu dispositivo.</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Lembretes de medição</translation>
    </message>
    <message>
        <source>Get gentle nudges to check at your best times.</source>
        <translation>Receba avisos discretos para medir nos melhores horários.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Sync readings with your health store, both ways.</source>
        <translation>Sincronize as medições com seu app de saúde, nos dois sentidos.</translation>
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
            <numerusform>%n medição removida.</numerusform>
            <numerusform>%n medições removidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1 that a later import found already here.</source>
        <translation>%1 mantidas porque uma importação posterior já as encontrou aqui.</translation>
    </message>
</context>
<context>
    <name>QuickLogModel</name>
    <message>
        <source>Edit reading</source>
        <translation>Editar medição</translation>
    </message>
    <message>
        <source>New reading</source>
        <translation>Nova medição</translation>
    </message>
    <message>
        <source>Not a number — it won&apos;t be saved.</source>
        <translation>Não é um número — não será salvo.</translation>
    </message>
    <message>
        <source>Use 0 or more.</source>
        <translation>Use 0 ou mais.</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sem valor</translation>
    </message>
    <message>
        <source>millimoles per litre</source>
        <translation>milimoles por litro</translation>
    </message>
    <message>
        <source>milligrams per decilitre</source>
        <translation>miligramas por decilitro</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2.</source>
        <translation>Digite um valor de %1 a %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this reading. Please try again.</source>
        <translation>Não foi possível salvar esta medição. Tente novamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this reading. Please try again.</source>
        <translation>Não foi possível excluir esta medição. Tente novamente.</translation>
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
        <translation>Digite um valor</translation>
    </message>
    <message>
        <source>Value in %1</source>
        <translation>Valor em %1</translation>
    </message>
    <message>
        <source>That reading looks unusual — double-check?</source>
        <translation>Essa medição parece incomum — quer conferir?</translation>
    </message>
    <message>
        <source>Glucose value</source>
        <translation>Valor da glicemia</translation>
    </message>
    <message>
        <source>Decrease value</source>
        <translation>Diminuir valor</translation>
    </message>
    <message>
        <source>Slide or tap to set</source>
        <translation>Deslize ou toque para ajustar</translation>
    </message>
    <message>
        <source>Increase value</source>
        <translation>Aumentar valor</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Date, %1</source>
        <translation>Data, %1</translation>
    </message>
    <message>
        <source>Time, %1</source>
        <translation>Horário, %1</translation>
    </message>
    <message>
        <source>Add details (optional)</source>
        <translation>Adicionar detalhes (opcional)</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>Carbs (g)</source>
        <translation>Carboidratos (g)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulina (unidades)</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Medicação</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Delete reading</source>
        <translation>Excluir medição</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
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
        <translation>AM ou PM</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Glucose check</source>
        <translation>Medir a glicemia</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Log your blood sugar in Tivanel.</source>
        <translation>Registre sua glicemia no Tivanel.</translation>
    </message>
    <message>
        <source> — log it in Tivanel.</source>
        <translation> — registre no Tivanel.</translation>
    </message>
    <message>
        <source>Time to check</source>
        <translation>Hora de medir</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message>
        <source>Log reading</source>
        <translation>Registrar medição</translation>
    </message>
</context>
<context>
    <name>ReminderEditor</name>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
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
        <translation>AM ou PM</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Glucose check</source>
        <translation>Medir a glicemia</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Salvar lembrete</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Add a reminder and Tivanel will nudge you to check at the right times.</source>
        <translation>Adicione um lembrete e o Tivanel vai avisar você para medir nos horários certos.</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Adicionar lembrete</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>As notificações estão desativadas</translation>
    </message>
    <message>
        <source>Enable notifications for Tivanel in your system settings so reminders can reach you.</source>
        <translation>Ative as notificações do Tivanel nas configurações do sistema para receber os lembretes.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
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
        <translation>Tivanel — Relatório de glicemia</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · Units: %1</source>
        <translation>
            <numerusform>Último %n dia · Unidade: %1</numerusform>
            <numerusform>Últimos %n dias · Unidade: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings: %1    Average: %2    Lows: %3    Highs: %4</source>
        <translation>Medições: %1    Média: %2    Baixas: %3    Altas: %4</translation>
    </message>
    <message>
        <source>Time in range: %1%   (Low %2% · High %3%)</source>
        <translation>Tempo no alvo: %1%   (Baixo %2% · Alto %3%)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor before making any medical decisions.</source>
        <translation>Gerado pelo Tivanel. Não é um dispositivo médico; não diagnostica nem trata. Consulte seu médico antes de tomar qualquer decisão médica.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading older readings…</source>
        <translation>Carregando medições anteriores…</translation>
    </message>
    <message>
        <source>Average: none</source>
        <translation>Média: nenhuma</translation>
    </message>
    <message>
        <source>Average: %1 %2</source>
        <translation>Média: %1 %2</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Medições: %1</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Méd.</translation>
    </message>
    <message>
        <source>Lows</source>
        <translation>Baixas</translation>
    </message>
    <message>
        <source>Lows: %1</source>
        <translation>Baixas: %1</translation>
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
        <translation>No alvo</translation>
    </message>
    <message>
        <source>In range: %1</source>
        <translation>No alvo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s) · %1</source>
        <translation>
            <numerusform>Último %n dia · %1</numerusform>
            <numerusform>Últimos %n dias · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glucose line, 1 reading, %1 %2</source>
        <translation>Linha de glicemia, 1 medição, %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Glucose line, %n reading(s), %1 to %2 %3</source>
        <translation>
            <numerusform>Linha de glicemia, %n medição, de %1 a %2 %3</numerusform>
            <numerusform>Linha de glicemia, %n medições, de %1 a %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Doctor Report</source>
        <translation>Relatório para o médico</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Tivanel Report</source>
        <translation>Relatório do Tivanel</translation>
    </message>
    <message>
        <source>Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.</source>
        <translation>A prévia mostra o que seu PDF vai conter. O rodapé inclui um aviso de que o Tivanel não é um dispositivo médico.</translation>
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
        <translation>Não foi possível abrir suas medições, então nada pode ser restaurado nelas.</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Criado em %1</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Faixa-alvo</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Tipo de diabetes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Health sync</source>
        <translation>Sincronização de saúde</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message numerus="yes">
        <source>Added %n reading(s).</source>
        <translation>
            <numerusform>%n medição adicionada.</numerusform>
            <numerusform>%n medições adicionadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already here.</source>
        <translation>
            <numerusform>%n já existia aqui.</numerusform>
            <numerusform>%n já existiam aqui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Took its settings and added %1.</source>
        <translation>Os ajustes do backup foram aplicados. Novos: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s)</source>
        <translation>
            <numerusform>%n lembrete</numerusform>
            <numerusform>%n lembretes</numerusform>
        </translation>
    </message>
    <message>
        <source>Its settings and reminders could not be taken: %1</source>
        <translation>Não foi possível aplicar os ajustes e lembretes do backup: %1</translation>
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
        <translation>Verificando o backup…</translation>
    </message>
    <message>
        <source>This file can&apos;t be restored: %1</source>
        <translation>Não é possível restaurar este arquivo: %1</translation>
    </message>
    <message>
        <source>Nothing was merged: %1</source>
        <translation>Nada foi mesclado: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>In the backup, not here</source>
        <translation>No backup, não aqui</translation>
    </message>
    <message>
        <source>Here, not in the backup</source>
        <translation>Aqui, não no backup</translation>
    </message>
    <message>
        <source>In both</source>
        <translation>Em ambos</translation>
    </message>
    <message>
        <source>In the backup, unreadable</source>
        <translation>No backup, ilegíveis</translation>
    </message>
    <message>
        <source>Settings and reminders</source>
        <translation>Ajustes e lembretes</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Ajustes diferentes</translation>
    </message>
    <message>
        <source>Reminders only in the backup</source>
        <translation>Lembretes só no backup</translation>
    </message>
    <message>
        <source>Reminders that differ</source>
        <translation>Lembretes diferentes</translation>
    </message>
    <message>
        <source>Also take its settings and reminders</source>
        <translation>Aplicar também os ajustes e lembretes do backup</translation>
    </message>
    <message>
        <source>Merge adds the backup&apos;s readings that are not here. Nothing here is changed or deleted.</source>
        <translation>Mesclar adiciona as medições do backup que não estão aqui. Nada do que já está aqui é alterado ou excluído.</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Mesclando…</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ScreenPlaceholder</name>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>SettingsLinkRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation>Abre no seu navegador</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off</source>
        <translation>Inativos</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>Ativos: %1</translation>
    </message>
    <message>
        <source>No health store is available on this computer.</source>
        <translation>Nenhum app de saúde está disponível neste computador.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your readings. Please try again.</source>
        <translation>Não foi possível excluir suas medições. Tente novamente.</translation>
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
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Faixa-alvo</translation>
    </message>
    <message>
        <source>Diabetes type</source>
        <translation>Tipo de diabetes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Check reminders</source>
        <translation>Lembretes de medição</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Sync with health store</source>
        <translation>Sincronizar com app de saúde</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Export doctor report</source>
        <translation>Exportar relatório para o médico</translation>
    </message>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Exportar todos os dados (CSV)</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Fazer backup…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Import readings…</source>
        <translation>Importar medições…</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importações</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Excluir todos os dados</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <source>Rate Tivanel</source>
        <translation>Avaliar o Tivanel</translation>
    </message>
    <message>
        <source>Share Tivanel</source>
        <translation>Compartilhar o Tivanel</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Jurídico</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de Uso</translation>
    </message>
    <message>
        <source>Tivanel is not a medical device and does not provide medical advice.</source>
        <translation>O Tivanel não é um dispositivo médico e não oferece orientação médica.</translation>
    </message>
    <message>
        <source>Made with care. Your data stays on your device.</source>
        <translation>Feito com carinho. Seus dados ficam no seu dispositivo.</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Excluir todos os dados?</translation>
    </message>
    <message>
        <source>This permanently removes every reading from this device. It cannot be undone.</source>
        <translation>Isso remove permanentemente todas as medições deste dispositivo. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>O que você quer acompanhar?</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Save a copy</source>
        <translation>Salvar uma cópia</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Compartilhar %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Planilha CSV</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Salvar uma cópia…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Enviar por e-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link.</source>
        <translation>Não foi possível abrir o link.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start your e-mail program.</source>
        <translation>Não foi possível abrir seu programa de e-mail.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the folder.</source>
        <translation>Não foi possível mostrar a pasta.</translation>
    </message>
    <message>
        <source>The file to copy is gone.</source>
        <translation>O arquivo a ser copiado não existe mais.</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Salvar uma cópia</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the save dialog.</source>
        <translation>Não foi possível abrir a janela de salvar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the copy there.</source>
        <translation>Não foi possível salvar a cópia nesse local.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Salvo em %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy.</source>
        <translation>Não foi possível copiar.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link copiado.</translation>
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
        <translation>O Tivanel não consegue abrir suas medições</translation>
    </message>
    <message>
        <source>The readings file %1 could not be opened. It has been left exactly as it was: nothing was read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.</source>
        <translation>Não foi possível abrir o arquivo de medições %1. Ele foi deixado exatamente como estava: nada foi lido, alterado ou excluído. Mova-o para outro lugar ou restaure um backup e abra o Tivanel de novo.</translation>
    </message>
</context>
<context>
    <name>StoreRecoveryModel</name>
    <message>
        <source>Restore from the backup of %1</source>
        <translation>Restaurar o backup de %1</translation>
    </message>
    <message>
        <source>The damaged files were moved aside, not deleted, in %1: %2.</source>
        <translation>Os arquivos danificados foram movidos, não excluídos, para %1: %2.</translation>
    </message>
    <message>
        <source>The backup was restored, but the new readings file could not be opened: %1</source>
        <translation>O backup foi restaurado, mas não foi possível abrir o novo arquivo de medições: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n reading(s) from the backup.</source>
        <translation>
            <numerusform>%n medição restaurada do backup.</numerusform>
            <numerusform>%n medições restauradas do backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore the backup: %1</source>
        <translation>Não foi possível restaurar o backup: %1</translation>
    </message>
</context>
<context>
    <name>TargetRange</name>
    <message>
        <source>Both targets must be numbers.</source>
        <translation>Os dois limites devem ser números.</translation>
    </message>
    <message>
        <source>The low target must be at least %1.</source>
        <translation>O mínimo deve ser pelo menos %1.</translation>
    </message>
    <message>
        <source>The high target must be at most %1.</source>
        <translation>O máximo deve ser no máximo %1.</translation>
    </message>
    <message>
        <source>The high target must be at least %1 above the low one.</source>
        <translation>O máximo deve ficar pelo menos %1 acima do mínimo.</translation>
    </message>
</context>
<context>
    <name>TargetRangeModel</name>
    <message>
        <source>Reset to %1</source>
        <translation>Redefinir para %1</translation>
    </message>
    <message>
        <source>Type a number for the low target.</source>
        <translation>Digite um número para o mínimo.</translation>
    </message>
    <message>
        <source>Type a number for the high target.</source>
        <translation>Digite um número para o máximo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your target range. Please try again.</source>
        <translation>Não foi possível salvar sua faixa-alvo. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>TargetRangeSheet</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuir %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Target range</source>
        <translation>Faixa-alvo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Medições entre o mínimo e o máximo, inclusive, contam como no alvo em todo o Tivanel.</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap to log</source>
        <translation>Toque e registre</translation>
    </message>
    <message>
        <source>Tap to log your
first reading</source>
        <translation>Toque e registre
sua primeira medição</translation>
    </message>
    <message>
        <source>Time in range %1%</source>
        <translation>Tempo no alvo %1%</translation>
    </message>
</context>
</TS>
