// A second desk recording payments, for the payments tests:
//
//   tersalia_payment_recorder <program folder> <invoice record> <file name> <tag> <count> <go-file>
//
// records <count> payments of one cent for the invoice, each with the method
// "<tag> <index>", as the payment screen does. It waits for <go-file> to exist
// before the first one, so two desks started one after the other record at
// the same moment. Exit code 0 when every payment was recorded.
#include "core/platform/ProgramFolder.h"
#include "invoices/payments/Payments.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fputs("usage: tersalia_payment_recorder <program folder> <invoice record> <file name> <tag> "
                   "<count> <go-file>\n",
                   stderr);
        return 2;
    }
    ProgramFolder::setPath(args[1]);
    const QDeadlineTimer start(30000);
    while (!QFile::exists(args[6])) {
        if (start.hasExpired())
            return 3;
        QThread::usleep(200);
    }
    int failures = 0;
    const int count = args[5].toInt();
    for (int i = 0; i < count; ++i) {
        const Payments::Payment p{args[2].toLongLong(), args[3], QDate(2026, 3, 2),
                                  QStringLiteral("%1 %2").arg(args[4]).arg(i), 1};
        if (!Payments::record(p))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
