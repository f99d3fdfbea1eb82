#pragma once
// "Emetti fattura" as every screen that issues runs it: the stored draft
// issued (invoices/issue/Issue with the settings' seller and next
// ProgressivoInvio), then its courtesy copy beside the e-invoice. A copy that
// cannot be written does not undo the invoice: it is told, and "Crea PDF"
// writes it again. The texts say, in Italian, why a draft stays a draft.
// Its screens: invoices/card/Fatture, invoices/periodic/FatturazionePeriodica.
#include "invoices/issue/Issue.h"

namespace DraftIssuing {

struct Done {
    IssueResult result;
    bool copyWritten = false;
};

// Issues header record number record of Fatture.pro.
Done issue(qint64 record);

// Why the invoice was not issued (result not issued).
QString failureText(const IssueResult &result);
// A failure the user mends on the invoice (its data), not one of the files.
bool isUsersToMend(const IssueResult &result);
QString copyFailedText(const Invoice &issued);

} // namespace DraftIssuing
