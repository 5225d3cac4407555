#pragma once

#include "textart/TextArtOptions.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class IniFile;
class QButtonGroup;
class QLineEdit;
class QMenu;
class QRadioButton;
class TypingLimit;
struct rTextInfo;
namespace Ui {
class TextArtPage;
}

// The "Text Art" page of the main window: a word rendered in large letters
// made of characters, replacing the output or joined below or beside it.
class TextArtPage : public QWidget {
    Q_OBJECT
public:
    explicit TextArtPage(QWidget *parent = nullptr);
    ~TextArtPage() override;

    void FillFontList();             // CbBFontName from all installed fonts
    void LoadSettings(IniFile &ini); // section TextArt, in row order
    void SaveSettings(IniFile &ini);

    // What the controls hold. Setting them runs, in row order, what the
    // settings load runs.
    TextArtOptions Options() const;
    void SetOptions(const TextArtOptions &options);

    int GetOutputWidth() const;

public slots:
    void CreateTextArt();
    void BtnCreateClick(); // also run by the Image Convertor page's I and B

private slots:
    void CbBFontNameSelect();
    void CBJointClick();
    void BtnClearClick();
    void PMITSelectAllClick();
    void PMITCopyClick();
    void BtnTextCopyClick();
    void SaveTextArt();

private:
    void SetUpControls();
    void ConnectControls();
    void CheckCharConfig();
    static void CheckCharField(QLineEdit *edit, const QString &message);
    rTextInfo TextInfoFromControls() const;
    void PutRenderingIntoOutput();
    QString OutputText() const;
    QStringList OutputLines() const;
    void SetOutputLines(const QStringList &lines);
    void SetChecked(QRadioButton *button, bool checked);

    std::unique_ptr<Ui::TextArtPage> ui;
    QMenu *PMText = nullptr;
    QButtonGroup *mDirection = nullptr; // RBH and RBV
    TypingLimit *mForeLimit = nullptr;
    TypingLimit *mBackLimit = nullptr;
    QStringList mHiddenMemo; // the rows of the last rendering
};
