#include "invoices/list/ExpFatture.h"

#include "core/records/Archives.h"
#include "invoices/help/FattureHelp.h"

ExportGridSpec TfrmExpFatture::grid() {
    ExportGridSpec s;
    s.caption = QStringLiteral(" Esporta archivio fatture in Excel");
    s.layout = &Archives::invoices();
    // clang-format off
    s.columns = {
        {.header = QStringLiteral("Numero"), .gridWidth = 80, .exportWidth = 100, .field = "Numero"},
        {.header = QStringLiteral("Data"), .gridWidth = 100, .exportWidth = 120, .field = "Data"},
        {.header = QStringLiteral("Tipo"), .gridWidth = 60, .exportWidth = 80, .field = "Tipo"},
        {.header = QStringLiteral("Cliente"), .gridWidth = 250, .exportWidth = 300, .field = "Denominazione"},
        {.header = QStringLiteral("Partita IVA"), .gridWidth = 120, .exportWidth = 150, .field = "PartitaIva"},
        {.header = QStringLiteral("Codice fiscale"), .gridWidth = 150, .exportWidth = 180, .field = "CodFisc"},
        {.header = QStringLiteral("Imponibile"), .gridWidth = 100, .exportWidth = 120, .field = "Imponibile"},
        {.header = QStringLiteral("Imposta"), .gridWidth = 100, .exportWidth = 120, .field = "Imposta"},
        {.header = QStringLiteral("Totale"), .gridWidth = 100, .exportWidth = 120, .field = "Totale"},
        {.header = QStringLiteral("Netto a pagare"), .gridWidth = 110, .exportWidth = 130, .field = "Netto"},
        {.header = QStringLiteral("Stato"), .gridWidth = 70, .exportWidth = 90, .field = "Stato"},
        {.header = QStringLiteral("File"), .gridWidth = 250, .exportWidth = 300, .field = "NomeFile"},
    };
    // clang-format on
    s.fileName = QStringLiteral("Fatture.xls");
    s.sheetName = QStringLiteral("Riepilogo Fatture");
    s.help = invoiceExportHelp();
    return s;
}

TfrmExpFatture::TfrmExpFatture(QWidget *parent) : ExportGrid(parent, grid()) {
    setObjectName(QStringLiteral("frmExpFatture"));
}
