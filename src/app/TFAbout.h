#pragma once
// The About box: what this program is, its version, and the way to the maker's home page.
#include <QDialog>

class QLabel;
class QPushButton;

class TFAbout : public QDialog {
    Q_OBJECT
public:
    TFAbout();

    int Show_Modal();
    // Opens the maker's home page (the logo and the web-address label).
    void Open_Home_Page();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Image1;
    QLabel* LL_Web;
    QPushButton* Btn_OK;
};
