#pragma once
// A small eye button over the right end of a secret field. Checked, the field shows its text;
// unchecked, it hides it. It takes the focus from Tab and toggles with Space, like any button.
#include <QToolButton>

#include <functional>

class QtShowToggle : public QToolButton {
    Q_OBJECT
public:
    // `show(true)` shows the field's text, `show(false)` hides it; called at once with false.
    QtShowToggle(QWidget* field, std::function<void(bool)> show);

    // The hint for each state: what a press will do.
    void Set_Hints(const QString& show_hint, const QString& hide_hint);

    QWidget* Field() const { return field_; }

    static constexpr int Size = 19;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(bool shown);
    void Place();

    QWidget* field_;
    std::function<void(bool)> show_;
    QString show_hint_, hide_hint_;
};
