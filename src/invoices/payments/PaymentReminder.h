#pragma once
// The reminder of a payment due, sent to the client through WhatsApp Web (the
// program's one link rule, core/platform/WhatsAppLink) or by e-mail: an
// Italian text naming the invoice, its date, the amount still due and the
// days late. Its screen: invoices/payments/Incassi.
#include "invoices/payments/Receivables.h"

namespace PaymentReminder {

QString text(const Receivable &invoice);
QString subject(const Receivable &invoice);
QString whatsAppLink(const QString &mobile, const Receivable &invoice);
QString mailCommand(const QString &address, const Receivable &invoice);

} // namespace PaymentReminder
