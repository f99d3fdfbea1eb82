#include "invoices/card/StampaFattura.h"

#include "invoices/einvoice/Totals.h"
#include "invoices/print/CourtesyCopy.h"

namespace {

ReportOutput::Fill courtesyCopy(const Seller &seller, const Invoice &invoice) {
    return [seller, invoice](ReportEngine &e) {
        const std::optional<InvoiceTotals> totals = Totals::of(invoice);
        return totals && CourtesyCopy::fill(e, seller, invoice, *totals);
    };
}

} // namespace

TfrmStampaFattura::TfrmStampaFattura(QWidget *parent, const Seller &seller, const Invoice &invoice)
    : PrintLauncher(parent, Output::Paper,
                    {.pictureTitle = QStringLiteral("Stampa fattura"),
                     .purpose = QStringLiteral("L'operazione stampa la copia di cortesia della fattura."),
                     .fill = courtesyCopy(seller, invoice),
                     .failureText = failureText()}) {
    setObjectName(QStringLiteral("frmStampaFattura"));
}

QString TfrmStampaFattura::failureText() {
    return QStringLiteral(
        "Attenzione: la stampa della fattura non è andata a buon fine.\n\r\n\rControllare che la "
        "stampante sia accesa e configurata correttamente.");
}

TfrmAnteprimaFattura::TfrmAnteprimaFattura(QWidget *parent, const Seller &seller, const Invoice &invoice)
    : PrintLauncher(parent, Output::Preview,
                    {.pictureTitle = QStringLiteral("Anteprima della fattura"),
                     .purpose = QStringLiteral("L'operazione mostra in anteprima la copia di cortesia della "
                                               "fattura."),
                     .fill = courtesyCopy(seller, invoice),
                     .failureText = failureText()}) {
    setObjectName(QStringLiteral("frmAnteprimaFattura"));
}

QString TfrmAnteprimaFattura::failureText() {
    return QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon "
                          "fine.\n\r\n\rControllare che la stampante sia configurata correttamente.");
}

#include "moc_StampaFattura.cpp"
