/*
 * Places a button at the right end of a watched row's fields and moves it whenever that row moves,
 * resizes, shows or hides. Pressing the button takes the screen's values and runs Test_Broker on a
 * worker thread. Meanwhile a window-modal busy dialog runs a local event loop, which handles
 * Cancel. The worker posts stage texts and its own end back to the GUI thread through queued
 * calls. After the worker is joined, the outcome becomes an error message or an information
 * message, and a cancelled test shows nothing.
 */
#include "params/QtBrokerTestButton.h"

#include "broker/BrokerTest.h"
#include "broker/BrokerTestText.h"
#include "common/Messages.h"
#include "params/ParameterLayout.h"
#include "texts/QtTexts.h"

#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace {

constexpr int Text_Caption = 4930;
constexpr int Text_Hint = 4931;
constexpr int Text_Cancel = 403;
constexpr int Button_Height = 23;

// What the worker thread hands back.
struct Outcome {
    Broker_Test_Result result;
    std::string error;  // the test could not be run, e.g. the PEM texts could not be written
};

}  // namespace

QtBrokerTestButton::QtBrokerTestButton(QWidget* beside, std::function<ParameterSet()> values)
    : QPushButton(beside->parentWidget()), beside_(beside), values_(std::move(values))
{
    setObjectName("Btn_Test_Connection");
    setAutoDefault(false);  // Enter in a field must not start a test
    // Filtering the row's events lets Follow_Row react to that row without any help from the
    // screen.
    beside_->installEventFilter(this);
    connect(this, &QPushButton::clicked, this, &QtBrokerTestButton::Run_Test);
    Set_Lang();
}

void QtBrokerTestButton::Set_Lang()
{
    setText(Q_Text(Text_Caption));
    setToolTip(Q_Text(Text_Hint));
    Follow_Row();
}

// Right-aligned with the fields, so the row's check box keeps its caption clear.
void QtBrokerTestButton::Follow_Row()
{
    using namespace Row_Geometry;
    // The width follows the caption in the current language but is kept between 110 and the field
    // width.
    const int width = std::clamp(sizeHint().width(), 110, Field_Width);
    setGeometry(Field_X + Field_Width - width,
                beside_->y() + (beside_->height() - Button_Height) / 2, width, Button_Height);
    // The button is visible only while its row is, so it hides along with a hidden MQTT row.
    setVisible(beside_->isVisibleTo(parentWidget()));
}

bool QtBrokerTestButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == beside_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Show || event->type() == QEvent::Hide))
        Follow_Row();
    return QPushButton::eventFilter(watched, event);
}

void QtBrokerTestButton::Run_Test()
{
    // The values are taken on the GUI thread before the worker starts, so the worker never reads
    // widgets.
    const ParameterSet values = values_();
    std::atomic<bool> cancel{false};
    QProgressDialog progress(window());
    progress.setObjectName("Dlg_Test_Connection");
    progress.setWindowTitle(text());
    progress.setLabelText(text());
    progress.setCancelButtonText(Q_Text(Text_Cancel));
    progress.setRange(0, 0);  // no steps to count: a busy bar
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    // Window modality blocks the screen while the local loop below still processes events.
    progress.setWindowModality(Qt::WindowModal);
    connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel = true; });

    QEventLoop loop;
    Outcome outcome;
    // The lambda refers to locals of this frame, and join below keeps them in place until the
    // thread has ended.
    std::thread worker([&] {
        Broker_Test_Options options;
        options.cancel = &cancel;
        options.on_stage = [&progress](Broker_Stage stage) {
            const QString line = Q(Stage_Text(stage));
            // on_stage runs on the worker thread, so the label change is queued to the dialog's
            // GUI thread.
            QMetaObject::invokeMethod(
                &progress,
                [&progress, line] {
                    progress.setLabelText(progress.windowTitle() + "\n" + line);
                },
                Qt::QueuedConnection);
        };
        try {
            outcome.result = Test_Broker(Broker_Settings_Of(values), options);
        } catch (const std::exception& e) {
            outcome.error = e.what();
        }
        // The queued quit waits in the event queue even if the worker ends before exec starts, so
        // the loop still quits.
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    progress.show();
    // Returns once the worker's quit is processed, handling Cancel clicks and stage updates
    // meanwhile.
    loop.exec();
    worker.join();
    progress.hide();

    // An exception message takes priority over any result, and a cancelled run returns without a
    // message.
    if (!outcome.error.empty())
        App_Messages().Error(outcome.error);
    else if (outcome.result.cause == Broker_Cause::Cancelled)
        return;
    else if (outcome.result.Accepted())
        App_Messages().Information(Broker_Test_Report(outcome.result));
    else
        App_Messages().Error(Broker_Test_Report(outcome.result));
}
