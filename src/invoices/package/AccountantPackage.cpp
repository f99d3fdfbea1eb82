#include "invoices/package/AccountantPackage.h"

#include "core/files/WholeFileWriter.h"
#include "invoices/einvoice/EInvoiceFile.h"
#include "invoices/package/InvoiceRegister.h"
#include "invoices/print/CourtesyCopy.h"
#include "invoices/receipts/ReceiptState.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <zip.h>

#include <memory>

namespace {

struct Entry {
    QString name;
    QByteArray bytes;
};

std::optional<QByteArray> contents(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return std::nullopt;
    return bytes;
}

// The ZIP of entries, made in memory; nothing on any libzip failure.
std::optional<QByteArray> zipped(const QList<Entry> &entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return std::nullopt;
    zip_source_keep(buffer); // still ours after zip_close, to read the archive back
    const auto freeBuffer = std::unique_ptr<zip_source_t, void (*)(zip_source_t *)>(buffer, zip_source_free);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer); // the reference the failed open did not take
        zip_error_fini(&error);
        return std::nullopt;
    }
    for (const Entry &e : entries) {
        zip_source_t *data = zip_source_buffer(archive, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
        if (!data || zip_file_add(archive, e.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            if (data)
                zip_source_free(data);
            zip_discard(archive);
            return std::nullopt;
        }
    }
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    if (zip_source_open(buffer) < 0)
        return std::nullopt;
    QByteArray bytes;
    char block[65536];
    zip_int64_t got = 0;
    while ((got = zip_source_read(buffer, block, sizeof block)) > 0)
        bytes.append(block, qsizetype(got));
    zip_source_close(buffer);
    if (got < 0)
        return std::nullopt;
    return bytes;
}

PackageResult failed(const QString &problem) {
    PackageResult r;
    r.problem = problem;
    return r;
}

} // namespace

namespace AccountantPackage {

QString fileName(const PackagePeriod &period) { return QStringLiteral("Fatture_%1.zip").arg(period.label); }

PackageResult write(const PackagePeriod &period, const QString &folder) {
    QString problem;
    const std::optional<QList<RegisterEntry>> registered = InvoiceRegister::entries(period, problem);
    if (!registered)
        return failed(problem);
    PackageResult result;
    QList<Entry> entries;
    QSet<QString> names;
    for (const RegisterEntry &e : *registered) {
        const QString yearFolder = EInvoiceFile::folder(e.invoice.date.year());
        const QString number = e.invoice.number + QLatin1Char('/') + QString::number(e.invoice.date.year());
        const std::optional<QByteArray> xml = contents(yearFolder + e.fileName);
        if (!xml)
            return failed(
                QStringLiteral("Il file della fattura %1 (%2) non si può leggere.").arg(number, e.fileName));
        entries << Entry{e.fileName, *xml};
        ++result.invoices;
        if (const std::optional<QByteArray> pdf = contents(CourtesyCopy::path(e.invoice)))
            entries << Entry{CourtesyCopy::fileName(e.invoice), *pdf};
        else
            result.missingCopies << number;
        const std::optional<QList<ReceiptState::Entry>> receipts = ReceiptState::of(e.record);
        if (!receipts)
            return failed(QStringLiteral("L'archivio delle ricevute non si può leggere."));
        for (const ReceiptState::Entry &r : *receipts) {
            if (names.contains(r.receipt.toUpper()))
                continue; // a receipt imported twice is packed once
            const std::optional<QByteArray> bytes = contents(yearFolder + r.receipt);
            if (!bytes)
                return failed(QStringLiteral("La ricevuta %1 della fattura %2 non si può leggere.")
                                  .arg(r.receipt, number));
            names.insert(r.receipt.toUpper());
            entries << Entry{r.receipt, *bytes};
            ++result.receipts;
        }
    }
    entries << Entry{InvoiceRegister::fileName(period), InvoiceRegister::document(period, *registered)};
    const std::optional<QByteArray> zip = zipped(entries);
    if (!zip)
        return failed(QStringLiteral("Il pacchetto non si può comporre."));
    const QString target = QDir(folder).filePath(fileName(period));
    if (!WholeFileWriter::writeWhole(target, *zip))
        return failed(
            QStringLiteral("Il pacchetto non si può scrivere in %1.").arg(QDir::toNativeSeparators(folder)));
    result.written = true;
    result.path = target;
    return result;
}

} // namespace AccountantPackage
