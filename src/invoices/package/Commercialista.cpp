#include "invoices/package/Commercialista.h"

#include "core/platform/Clock.h"
#include "core/platform/OpenURL.h"
#include "core/platform/ProgramFolder.h"
#include "invoices/package/AccountantPackage.h"
#include "ui/platform/FileDialogs.h"
#include "ui/platform/Messages.h"
#include "ui/windows/WindowPlacement.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QStringList &monthNames() {
    static const QStringList names{"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                   "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return names;
}
} // namespace

TfrmCommercialista::TfrmCommercialista(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCommercialista"));
    setWindowTitle(QStringLiteral(" Invia al commercialista"));
    setWindowFlags(WindowPlacement::dialogFlags);

    cmbTipo = new QComboBox(this);
    cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
    cmbTipo->addItems({QStringLiteral("Mese"), QStringLiteral("Trimestre")});
    cmbPeriodo = new QComboBox(this);
    cmbPeriodo->setObjectName(QStringLiteral("cmbPeriodo"));
    txtAnno = new QSpinBox(this);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setRange(2000, 2999);
    txtAnno->setGroupSeparatorShown(false);
    lblEsito = new QLabel(this);
    lblEsito->setObjectName(QStringLiteral("lblEsito"));
    lblEsito->setWordWrap(true);
    lblEsito->setMinimumWidth(420);
    auto *hint =
        new QLabel(QStringLiteral("Il pacchetto contiene le fatture elettroniche emesse nel periodo, "
                                  "le copie di cortesia, le ricevute del Sistema di Interscambio e il "
                                  "registro delle fatture."),
                   this);
    hint->setWordWrap(true);

    cmdCrea = new QPushButton(QStringLiteral("Crea pacchetto..."), this);
    cmdCrea->setObjectName(QStringLiteral("cmdCrea"));
    cmdCrea->setAutoDefault(false);
    cmdChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Periodo:"), cmbTipo);
    form->addRow(QString(), cmbPeriodo);
    form->addRow(QStringLiteral("Anno:"), txtAnno);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCrea);
    buttons->addWidget(cmdChiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(lblEsito);
    layout->addLayout(buttons);

    // The month just ended: what the accountant asks for.
    const QDate previous = Clock::today().addMonths(-1);
    fillPeriods();
    cmbPeriodo->setCurrentIndex(previous.month() - 1);
    txtAnno->setValue(previous.year());

    connect(cmbTipo, &QComboBox::currentIndexChanged, this, [this]() { fillPeriods(); });
    connect(cmdCrea, &QPushButton::clicked, this, &TfrmCommercialista::cmdCreaClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmCommercialista::fillPeriods() {
    const int month = cmbPeriodo->count() == 12 ? cmbPeriodo->currentIndex() : 0;
    cmbPeriodo->clear();
    if (cmbTipo->currentIndex() == 0) {
        cmbPeriodo->addItems(monthNames());
        return;
    }
    cmbPeriodo->addItems({QStringLiteral("1° trimestre (gennaio - marzo)"),
                          QStringLiteral("2° trimestre (aprile - giugno)"),
                          QStringLiteral("3° trimestre (luglio - settembre)"),
                          QStringLiteral("4° trimestre (ottobre - dicembre)")});
    cmbPeriodo->setCurrentIndex(qMax(0, month) / 3);
}

void TfrmCommercialista::cmdCreaClick() {
    const int index = qMax(0, cmbPeriodo->currentIndex());
    const PackagePeriod period = cmbTipo->currentIndex() == 0
                                     ? PackagePeriod::month(txtAnno->value(), index + 1)
                                     : PackagePeriod::quarter(txtAnno->value(), index + 1);
    const QString folder = FileDialogs::folder(
        this, QStringLiteral("Cartella in cui salvare il pacchetto per il commercialista"),
        ProgramFolder::path());
    if (folder.isEmpty())
        return;
    const PackageResult result = AccountantPackage::write(period, folder);
    if (!result.written) {
        lblEsito->setText(result.problem);
        Messages::error(this,
                        QStringLiteral("Attenzione: il pacchetto non è stato creato.\n") + result.problem);
        return;
    }
    QString text = QStringLiteral("Creato %1: %2 fatture, %3 ricevute e il registro.")
                       .arg(QDir::toNativeSeparators(result.path))
                       .arg(result.invoices)
                       .arg(result.receipts);
    if (!result.missingCopies.isEmpty())
        text += QStringLiteral("\nSenza copia di cortesia (usare Crea PDF sulla fattura): ") +
                result.missingCopies.join(QStringLiteral(", ")) + QLatin1Char('.');
    lblEsito->setText(text);
    if (Messages::confirm(this, text + QStringLiteral("\n\nAprire la cartella?")))
        TMisc::Open(folder);
}
