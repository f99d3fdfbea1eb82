#include "invoices/periodic/FeeBatch.h"

#include "core/records/Archives.h"
#include "core/records/RecordFile.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/einvoice/Totals.h"

#include <QSet>

namespace {

// Empties field of the records first .. first + n - 1 (1-based): the give-back
// of a set that could not be written whole. Overwrites take no new room.
void emptyField(const QString &path, const RecordLayout &layout, qint64 first, qsizetype n,
                const char *field) {
    RecordFile file(path, layout.size());
    if (!file.open())
        return;
    Record r(layout);
    for (qint64 i = 0; i < n; ++i)
        if (file.readAt(first - 1 + i, r.bytes())) {
            r.set(field, QString());
            file.overwriteAt(first - 1 + i, r.bytes());
        }
}

// Reads every record of an open file under the lock its caller holds.
bool readAll(RecordFile &file, qint64 count, QByteArray &block) {
    block.clear();
    if (count == 0)
        return true;
    QByteArray first;
    if (!file.readAt(0, first) || file.readBlock(block, count - 1) < 0)
        return false;
    block.prepend(first);
    return block.size() == count * file.recordSize();
}

} // namespace

namespace FeeBatch {

FeeBatchResult create(const QList<ContractFee> &fees, const FeePeriod &period) {
    FeeBatchResult result;
    if (fees.isEmpty())
        return result;
    const qsizetype n = fees.size();
    const QString periodText = period.text();

    QList<QByteArray> headerRecords;
    QList<QByteArray> lineRecords;
    QList<InvoiceTotals> totals;
    Record header(Archives::invoices());
    for (const ContractFee &fee : fees) {
        const std::optional<InvoiceTotals> t = Totals::of(fee.draft);
        if (fee.state != ContractFee::State::ToInvoice || !t)
            return result;
        header.clear();
        InvoiceRecord::fillHeader(header, fee.draft, QString::fromLatin1(InvoiceRecord::Draft), &*t);
        headerRecords << header.bytes();
        totals << *t;
    }

    RecordFile headers(InvoiceStore::headersPath(), Archives::invoices().size());
    if (!headers.open())
        return result;
    const RecordLayout &claimLayout = Archives::contractFees();
    qint64 firstClaim = 0, firstLine = 0;
    // Under Fatture.pro's lock: nothing here opens Fatture.pro again (on Unix,
    // closing any handle of a file lets go of the process's lock on it).
    const auto write = [&](qint64 headerCount) {
        const auto refuse = [&] { headerRecords.clear(); };
        RecordFile claims(ContractFees::claimsPath(), claimLayout.size());
        if (!claims.open())
            return refuse();
        QList<QByteArray> claimRecords;
        Record claim(claimLayout);
        QSet<qint64> wanted;
        for (qsizetype i = 0; i < n; ++i) {
            claim.clear();
            claim.set("Contratto", QString::number(fees.at(i).contract));
            claim.set("NumContratto", fees.at(i).number);
            claim.set("Periodo", periodText);
            claim.set("Fattura", QString::number(headerCount + 1 + i));
            claimRecords << claim.bytes();
            wanted.insert(fees.at(i).contract);
        }
        bool readFailed = false;
        const auto check = [&](qint64 claimCount) {
            QByteArray block;
            if (!readAll(claims, claimCount, block)) {
                readFailed = true;
                claimRecords.clear();
                return;
            }
            const int contract = claimLayout.indexOf("Contratto"),
                      periodField = claimLayout.indexOf("Periodo"), invoice = claimLayout.indexOf("Fattura");
            for (qint64 i = 0; i < claimCount; ++i) {
                const char *r = block.constData() + i * claimLayout.size();
                const qint64 header = fieldBytes(claimLayout, r, invoice).toByteArray().toLongLong();
                if (header <= 0 || header > headerCount)
                    continue; // given back, or its header never written
                if (wanted.contains(fieldBytes(claimLayout, r, contract).toByteArray().toLongLong()) &&
                    decodeField(claimLayout, r, periodField) == periodText)
                    result.invoiced << decodeField(claimLayout, r, claimLayout.indexOf("NumContratto"));
            }
            if (!result.invoiced.isEmpty())
                claimRecords.clear();
        };
        if (!claims.appendAll(claimRecords, check)) {
            if (!result.invoiced.isEmpty() && !readFailed)
                result.outcome = FeeBatchResult::Outcome::AlreadyInvoiced;
            return refuse();
        }
        firstClaim = claims.position() - n + 1;
        claims.close();

        Record line(Archives::invoiceLines());
        for (qsizetype i = 0; i < n; ++i)
            for (qsizetype l = 0; l < fees.at(i).draft.lines.size(); ++l) {
                line.clear();
                InvoiceRecord::fillLine(line, headerCount + 1 + i, int(l + 1), fees.at(i).draft.lines.at(l),
                                        totals.at(i).lineTotals.at(l));
                lineRecords << line.bytes();
            }
        RecordFile lines(InvoiceStore::linesPath(), Archives::invoiceLines().size());
        if (!lines.open() || !lines.appendAll(lineRecords)) {
            emptyField(ContractFees::claimsPath(), claimLayout, firstClaim, n, "Fattura");
            firstClaim = 0;
            return refuse();
        }
        firstLine = lines.position() - lineRecords.size() + 1;
    };
    const bool written = headers.appendAll(headerRecords, write);
    if (written) {
        const qint64 first = headers.position() - n + 1;
        for (qsizetype i = 0; i < n; ++i)
            result.headers << first + i;
        result.outcome = FeeBatchResult::Outcome::Created;
        return result;
    }
    // The headers could not be written after the periods and lines were.
    if (firstLine > 0)
        emptyField(InvoiceStore::linesPath(), Archives::invoiceLines(), firstLine, lineRecords.size(),
                   "Fattura");
    if (firstClaim > 0)
        emptyField(ContractFees::claimsPath(), claimLayout, firstClaim, n, "Fattura");
    return result;
}

} // namespace FeeBatch
