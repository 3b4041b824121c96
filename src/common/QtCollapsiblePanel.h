#pragma once
// A panel with a caption header that collapses it to the header alone and expands it again.
// Its content goes into Body(), in coordinates below the header.
#include <QWidget>

class QtPanelHeader;

class QtCollapsiblePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Header_Height = 24;

    explicit QtCollapsiblePanel(QWidget* parent = nullptr);

    void Set_Caption(const QString& caption);
    QString Caption() const;
    QWidget* Body() const { return body_; }
    // The header strip, a Tab stop of its own.
    QWidget* Header() const;

    // The height when expanded, header included.
    void Set_Expanded_Height(int height);
    int Expanded_Height() const { return expanded_height_; }

    bool Is_Collapsed() const { return collapsed_; }
    void Set_Collapsed(bool collapsed);
    void Toggle() { Set_Collapsed(!collapsed_); }

signals:
    void Expanded();
    void Collapsed();
    // The panel's shown height changed; the panels below it must move.
    void Height_Changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Apply_Height();

    QtPanelHeader* header_;
    QWidget* body_;
    int expanded_height_ = Header_Height;
    bool collapsed_ = false;
};
