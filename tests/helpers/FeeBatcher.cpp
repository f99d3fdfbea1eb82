// A second desk making the month's drafts from the contracts, for the test
// that a contract's period is invoiced once:
//
//   tersalia_fee_batcher <program folder> <mm/yyyy> <ready-file> <go-file>
//
// lists the contracts whose fee falls due in the month, as the screen's
// Mostra does, writes <ready-file>, then waits for <go-file> to exist and makes the drafts of every
// one to invoice, as Crea bozze does: two desks started one after the other
// have both listed the same contracts and write at the same moment.
// Exit code 0 when the drafts were made, 4 when another desk had invoiced one
// of them, 5 when none was left to invoice, other codes on a failure.
#include "core/platform/ProgramFolder.h"
#include "invoices/periodic/ContractFees.h"
#include "invoices/periodic/FeeBatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: tersalia_fee_batcher <program folder> <mm/yyyy> <ready-file> <go-file>\n", stderr);
        return 2;
    }
    ProgramFolder::setPath(args[1]);
    const std::optional<FeePeriod> period = FeePeriod::parse(args[2]);
    if (!period)
        return 2;
    const std::optional<QList<ContractFee>> fees = ContractFees::due(*period);
    if (!fees)
        return 3;
    QList<ContractFee> toInvoice;
    for (const ContractFee &fee : *fees)
        if (fee.state == ContractFee::State::ToInvoice)
            toInvoice << fee;
    if (toInvoice.isEmpty())
        return 5;

    if (QFile ready(args[3]); !ready.open(QIODevice::WriteOnly))
        return 3;
    const QDeadlineTimer start(30000);
    while (!QFile::exists(args[4])) {
        if (start.hasExpired())
            return 3;
        QThread::usleep(200);
    }
    switch (FeeBatch::create(toInvoice, *period).outcome) {
    case FeeBatchResult::Outcome::Created:
        return 0;
    case FeeBatchResult::Outcome::AlreadyInvoiced:
        return 4;
    case FeeBatchResult::Outcome::WriteFailed:
        break;
    }
    return 1;
}
