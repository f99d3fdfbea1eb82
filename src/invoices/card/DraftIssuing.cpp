#include "invoices/card/DraftIssuing.h"

#include "invoices/einvoice/Totals.h"
#include "invoices/print/CourtesyCopy.h"
#include "invoices/settings/InvoiceSettings.h"

#include <QFileInfo>
#include <QStringList>

namespace {

QString problemsText(const QList<IssueProblem> &problems) {
    QStringList lines;
    for (const IssueProblem &p : problems)
        lines << p.message;
    return lines.join(QStringLiteral("\n\r"));
}

QString schemaText(const QList<SchemaError> &errors) {
    QStringList lines;
    for (const SchemaError &e : errors)
        lines << (e.element.isEmpty() ? e.message
                                      : QStringLiteral("Elemento %1: %2").arg(e.element, e.message));
    return QStringLiteral(
               "Attenzione: il file della fattura non rispetta il tracciato ufficiale e non è stato "
               "scritto.\n\r\n\r") +
           lines.join(QStringLiteral("\n\r"));
}

} // namespace

namespace DraftIssuing {

Done issue(qint64 record) {
    Done done;
    const Seller seller = InvoiceSettings::seller();
    done.result = Issue::draft(record, seller, InvoiceSettings::nextProgressive());
    if (!done.result.issued())
        return done;
    const Invoice &issued = done.result.invoice;
    const std::optional<InvoiceTotals> totals = Totals::of(issued);
    done.copyWritten = totals && CourtesyCopy::writePdf(CourtesyCopy::path(issued), seller, issued, *totals);
    return done;
}

bool isUsersToMend(const IssueResult &result) {
    return result.outcome == IssueResult::Outcome::CheckFailed ||
           result.outcome == IssueResult::Outcome::SchemaRefused;
}

QString failureText(const IssueResult &result) {
    switch (result.outcome) {
    case IssueResult::Outcome::Issued:
        return {};
    case IssueResult::Outcome::CheckFailed:
        return problemsText(result.problems);
    case IssueResult::Outcome::SchemaRefused:
        return schemaText(result.schemaErrors);
    case IssueResult::Outcome::NotADraft:
        return QStringLiteral("Attenzione: la fattura non è più una bozza in archivio: forse è "
                              "stata emessa da un'altra postazione.");
    case IssueResult::Outcome::NumberFailed:
        return QStringLiteral("Attenzione: non è stato possibile assegnare il numero alla "
                              "fattura: l'archivio dei numeri non è accessibile.\n\r\n\rLa "
                              "fattura resta una bozza.");
    case IssueResult::Outcome::FileFailed:
        return QStringLiteral("Attenzione: non è stato possibile scrivere il file della fattura "
                              "elettronica nella cartella Fatture_Elettroniche.\n\r\n\rLa "
                              "fattura resta una bozza: riprovare quando la cartella è "
                              "accessibile.");
    case IssueResult::Outcome::ArchiveFailed:
        return QStringLiteral("Attenzione: il file %1 è stato scritto, ma non è stato possibile "
                              "segnare la fattura come emessa in archivio.\n\r\n\rRiprovare: "
                              "la fattura riceverà lo stesso numero.")
            .arg(QFileInfo(result.filePath).fileName());
    }
    return {};
}

QString copyFailedText(const Invoice &issued) {
    return QStringLiteral("Attenzione: non è stato possibile scrivere la copia di cortesia "
                          "%1.\n\r\n\rLa fattura è comunque emessa: la copia si può creare "
                          "di nuovo con il pulsante Crea PDF.")
        .arg(CourtesyCopy::fileName(issued));
}

} // namespace DraftIssuing
