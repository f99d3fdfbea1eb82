#include "invoices/receipts/RicevuteSdI.h"

#include "core/platform/ProgramFolder.h"
#include "invoices/einvoice/EInvoiceFile.h"
#include "invoices/receipts/ReceiptImport.h"
#include "ui/platform/FileDialogs.h"
#include "ui/windows/WindowPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QStringList chosen(QWidget *parent) {
    return FileDialogs::openFiles(parent, TfrmRicevuteSdI::chooseCaption(), ProgramFolder::path(),
                                  QStringLiteral("Ricevute SdI (*.xml);;Tutti i file (*)"));
}
} // namespace

TfrmRicevuteSdI::TfrmRicevuteSdI(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRicevuteSdI"));
    setWindowTitle(QStringLiteral(" Ricevute SdI"));
    setWindowFlags(WindowPlacement::dialogFlags);

    lstRicevute = new QTreeWidget(this);
    lstRicevute->setObjectName(QStringLiteral("lstRicevute"));
    lstRicevute->setRootIsDecorated(false);
    lstRicevute->setWordWrap(true);
    lstRicevute->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Fattura"), QStringLiteral("Stato"),
                                  QStringLiteral("Esito")});
    lstRicevute->header()->setStretchLastSection(true);
    for (int c = 0; c < 3; ++c)
        lstRicevute->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    lstRicevute->setMinimumSize(760, 300);

    lblRiepilogo = new QLabel(this);
    lblRiepilogo->setObjectName(QStringLiteral("lblRiepilogo"));
    lblRiepilogo->setWordWrap(true);

    cmdAltre = new QPushButton(QStringLiteral("Importa altre ricevute..."), this);
    cmdAltre->setObjectName(QStringLiteral("cmdAltre"));
    cmdAltre->setAutoDefault(false);
    cmdChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblRiepilogo, 1);
    buttons->addWidget(cmdAltre);
    buttons->addWidget(cmdChiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstRicevute, 1);
    layout->addLayout(buttons);

    connect(cmdAltre, &QPushButton::clicked, this, [this]() {
        const QStringList paths = chosen(this);
        if (!paths.isEmpty())
            importFiles(paths);
    });
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmRicevuteSdI::chooseCaption() {
    return QStringLiteral("Scegli le ricevute del Sistema di Interscambio");
}

void TfrmRicevuteSdI::chooseAndImport(QWidget *parent) {
    const QStringList paths = chosen(parent);
    if (paths.isEmpty())
        return;
    TfrmRicevuteSdI screen(parent);
    screen.importFiles(paths);
    screen.exec();
}

void TfrmRicevuteSdI::importFiles(const QStringList &paths) {
    for (const ReceiptImportLine &line : ReceiptImport::run(paths)) {
        auto *item = new QTreeWidgetItem(lstRicevute);
        item->setText(0, line.file);
        item->setText(1, line.invoice);
        item->setText(2, line.applied ? line.state : QStringLiteral("Non applicata"));
        item->setText(3, line.detail);
        item->setToolTip(3, line.detail);
        if (!line.applied)
            item->setForeground(2, QColor(160, 0, 0));
        ++(line.applied ? m_applied : m_refused);
    }
    lblRiepilogo->setText(
        QStringLiteral("Ricevute applicate: %1. Non applicate: %2.").arg(m_applied).arg(m_refused));
}
