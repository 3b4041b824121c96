#pragma once
// The MQTT panel's Test Connection button: tests the broker connection with the values on the
// screen, unsaved, on a thread of its own while a busy dialog offers Cancel, then shows how far
// the connection got and why it stopped.
#include "params/ParameterSet.h"

#include <QPushButton>

#include <functional>

class QtBrokerTestButton : public QPushButton {
    Q_OBJECT
public:
    // Stands in the row of `beside`, at the right end of the fields, and follows that row.
    // `values` gives the values on the screen when the button is pressed.
    QtBrokerTestButton(QWidget* beside, std::function<ParameterSet()> values);

    void Set_Lang();

    // Tests and shows the result; returns once the test has ended. A cancelled test shows
    // nothing.
    void Run_Test();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow_Row();

    QWidget* beside_;
    std::function<ParameterSet()> values_;
};
