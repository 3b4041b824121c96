// The topic editor on the large project's 1024 full publish rows: opening it until the table is
// painted, and a row deleted or inserted at row 1 until the view has painted the change. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "common/Messages.h"
#include "common/QtEditTable.h"
#include "topics/TFMQTT_Set_Topic.h"

#include "LargeProject.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Answers every question Yes, as a user confirming the delete.
struct Yes_To_All : Messages {
    void Error(const std::string& text) override { errors += text; }
    void Warning(const std::string&) override {}
    void Information(const std::string&) override {}
    bool Confirm(const std::string&) override { return true; }
    std::string errors;
};

struct Editor_On_Project {
    Project_Dir project;
    Yes_To_All messages;
    TFMQTT_Set_Topic screen;

    Editor_On_Project() { Set_App_Messages(&messages); }
    ~Editor_On_Project() { Set_App_Messages(nullptr); }
    bool Open()
    {
        return screen.FormShow(project.path + "/ParGen.xml", project.path + "/MQTT_Set_Topic.xml");
    }
    void Paint()
    {
        screen.show();
        screen.Active_Grid()->viewport()->repaint();
    }
};

void BM_Open_Topic_Editor(benchmark::State& state)
{
    Editor_On_Project e;
    for (auto _ : state) {
        if (!e.Open()) state.SkipWithError(e.messages.errors.c_str());
        e.Paint();
        state.PauseTiming();
        e.screen.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open_Topic_Editor)->Unit(benchmark::kMillisecond);

// One iteration is two row operations: the delete and the insert that undoes it.
void BM_Delete_And_Insert_Row_1(benchmark::State& state)
{
    Editor_On_Project e;
    e.Open();
    e.Paint();
    e.screen.Active_Grid()->Set_Current({1, 1});
    for (auto _ : state) {
        e.screen.Btn_DelRowClick();
        e.screen.Active_Grid()->viewport()->repaint();
        e.screen.Btn_InsRowClick();
        e.screen.Active_Grid()->viewport()->repaint();
    }
}
BENCHMARK(BM_Delete_And_Insert_Row_1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
