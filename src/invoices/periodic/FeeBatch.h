#pragma once
// The month's drafts from the contracts, made as one set: every draft of the
// contracts chosen, or none. Fatture_Canoni.pro records which contract's
// period each draft invoices, and a period already recorded (by this desk or
// another, a moment ago) stops the whole set, so a period is invoiced once.
//
// The order of the writes, all while Fatture.pro's lock is held (so the new
// drafts' record numbers are known and no other desk appends a header):
// the periods are checked and recorded under Fatture_Canoni.pro's own lock,
// then the lines are appended, then the headers. A later write that fails
// gives back what the earlier ones wrote: the lines are detached (a line
// belonging to no invoice, as one taken off a draft) and the periods'
// records lose their invoice, so they invoice nothing. A crash between the
// writes leaves at most such records naming a header that was never
// written, which the list and the next batch read as no invoice.
#include "invoices/periodic/ContractFees.h"

#include <QList>
#include <QStringList>

struct FeeBatchResult {
    enum class Outcome { Created, AlreadyInvoiced, WriteFailed };
    Outcome outcome = Outcome::WriteFailed;
    QList<qint64> headers; // the drafts' header record numbers, in the order given
    QStringList invoiced;  // the contract numbers another batch has invoiced meanwhile
};

namespace FeeBatch {
// Makes the drafts of fees (each ToInvoice, its draft filled) for period.
FeeBatchResult create(const QList<ContractFee> &fees, const FeePeriod &period);
} // namespace FeeBatch
