#include "invoices/list/TrovaFatture.h"

#include "core/records/Archives.h"
#include "invoices/list/InvoiceListLine.h"

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *parent)
    : SearchScreen(parent, SearchSpec{
                               .caption = QStringLiteral(" Trova fatture in archivio"),
                               .layout = &Archives::invoices(),
                               .criteria = {{"txtNumero", "Numero fattura:", "Numero"},
                                            {"txtAnno", "Anno:", "Anno"},
                                            {"txtData", "Data fattura (gg/mm/aaaa):", "Data"},
                                            {"txtCliente", "Cliente:", "Denominazione"},
                                            {"txtPartitaIva", "Partita IVA del cliente:", "PartitaIva"},
                                            {"txtCodFisc", "Codice fiscale del cliente:", "CodFisc"},
                                            {"txtComune", "Comune del cliente:", "Comune"},
                                            {"txtStato", "Stato (Bozza o Emessa):", "Stato"},
                                            {"txtTipo", "Tipo (TD01 fattura, TD04 nota di credito):", "Tipo"},
                                            {"txtCausale", "Causale:", "Causale"}},
                               .line = invoiceListLine(),
                               .order = LineOrder::File,
                               .ending = QStringLiteral(" fatture."),
                               .reportTitle = QStringLiteral("Riepilogo fatture"),
                               .bannerTitle = QStringLiteral("Trova fatture"),
                           }) {
    setObjectName(QStringLiteral("frmTrovaFatture"));
}
