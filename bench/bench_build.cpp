// Compiling a large project: 1024 publish rows with long topics, templates and mnemonics, full
// TLS material and 512 DMX values, filling bank 2 to just under its 524,288 bytes.
//   bench_build                       run the benchmarks
//   bench_build --write-project DIR   only write that project into DIR (for timing whole programs)
#include "common/FileWriter.h"
#include "common/XmlDocument.h"
#include "common/XmlQuickCheck.h"
#include "image/ImageCompiler.h"

#include "LargeProject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_Build_Banks(benchmark::State& state)
{
    Project_Dir project;
    size_t bank2 = 0;
    for (auto _ : state) {
        CompiledBanks banks = Build_Banks(project.path);
        bank2 = banks.bank2.size();
        benchmark::DoNotOptimize(banks);
    }
    state.counters["bank2_bytes"] = static_cast<double>(bank2);
}
BENCHMARK(BM_Build_Banks)->Unit(benchmark::kMillisecond);

void BM_Build_And_Save_Banks(benchmark::State& state)
{
    Project_Dir project;
    for (auto _ : state) Save_Banks(project.path, Build_Banks(project.path));
}
BENCHMARK(BM_Build_And_Save_Banks)->Unit(benchmark::kMillisecond);

// The three ways of reading the large topic file: the quick check, the strict reader it spares,
// and the DOM parse that follows either.
std::string Large_Topic_File()
{
    Project_Dir project;
    return Read_File(project.path + "/MQTT_Set_Topic.xml");
}

void BM_Topic_File_Quick_Check(benchmark::State& state)
{
    std::string bytes = Large_Topic_File();
    for (auto _ : state)
        if (!Surely_Well_Formed(bytes)) state.SkipWithError("the quick check refused the file");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Topic_File_Quick_Check)->Unit(benchmark::kMicrosecond);

void BM_Topic_File_Strict_Check(benchmark::State& state)
{
    std::string bytes = Large_Topic_File();
    for (auto _ : state) Check_Well_Formed(bytes, "MQTT_Set_Topic.xml");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Topic_File_Strict_Check)->Unit(benchmark::kMicrosecond);

void BM_Topic_File_Load(benchmark::State& state)
{
    std::string bytes = Large_Topic_File();
    for (auto _ : state) {
        XmlDocument doc;
        doc.Load_Text(bytes, "MQTT_Set_Topic.xml");
        benchmark::DoNotOptimize(doc.Root());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Topic_File_Load)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--write-project") {
        Write_Project(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
