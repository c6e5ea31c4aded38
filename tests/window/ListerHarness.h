#pragma once

#include "app/ListFileNames.h"
#include "app/Lister.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/system/PrivateSettings.h"
#include "platform/system/StringFile.h"
#include "platform/system/SystemInfo.h"
#include "support/ModalAnswerer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A window started in a fresh folder that stands in for the program's folder, with the
// modal boxes of its start-up answered and recorded.
class TListerHarness {
public:
    TListerHarness()
    {
        platform::KeepToolkitSettingsPrivate();
        platform::SetApplicationTitle(QStringLiteral("Tintora"));
        platform::OverrideExecutableFolder(folder_.path());
    }
    ~TListerHarness()
    {
        lister_.reset();
        platform::OverrideExecutableFolder(QString());
    }

    QString Folder() const { return folder_.path(); }
    QString FilePath(const QString &name) const { return folder_.filePath(name); }

    void WriteFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(FilePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString &name) const
    {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Both lists present, so that start-up shows no error box.
    void WriteBothLists(const QByteArray &colours = {}, const QByteArray &labels = "LIGHT RED\r\nDARK RED\r\n") const
    {
        WriteFile(coloursFileName, colours);
        WriteFile(labelsFileName, labels);
    }

    TLister &Start()
    {
        lister_ = std::make_unique<TLister>();
        lister_->QWidget::show();
        if (!QTest::qWaitForWindowExposed(lister_.get()))
            qWarning("window not exposed");
        return *lister_;
    }
    TLister &Window() { return *lister_; }
    // Destroys the window, which writes the lists.
    void Close() { lister_.reset(); }

    testsupport::TModalAnswerer &Boxes() { return answerer_; }

private:
    QTemporaryDir folder_;
    testsupport::TModalAnswerer answerer_;
    std::unique_ptr<TLister> lister_;
};
