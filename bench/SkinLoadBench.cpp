// Loading the internal skin "FM (internal)" as the program carries it (the container the
// build packs: Options.dat, ButtonHuge.bmp, Master.bmp, seven PNGs) into skin data:
// unpacking, reading the description, decoding the pictures and building every array and
// index. Goal: under 0.5 ms median.
// Run: skin_load_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "skin/store/sSkinStore.h"

namespace {

TBytes InternalSkin() {
  std::ifstream In(QUORVANE_INTERNAL_SKIN, std::ios::binary);
  TBytes Container{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  if (Container.empty()) throw std::runtime_error("cannot read " QUORVANE_INTERNAL_SKIN);
  return Container;
}

void SkinLoad(benchmark::State& State) {
  const TBytes Container = InternalSkin();
  for (auto _ : State) {
    TacSkinConvertor Package;
    Package.PackedData = Container;
    UnpackSkinPackage(Package);
    const TSkinDescription Description = TSkinDescription::FromBytes(*Package.Options);
    TsSkinStore Store;
    Store.LoadSkin(&Description, &Package);
    benchmark::DoNotOptimize(Store.ma().data());
  }
  State.counters["container_bytes"] = static_cast<double>(Container.size());
}
BENCHMARK(SkinLoad)->Unit(benchmark::kMillisecond);

// The three steps of SkinLoad apart, to see where its time goes.
void SkinUnpack(benchmark::State& State) {
  const TBytes Container = InternalSkin();
  for (auto _ : State) {
    TacSkinConvertor Package;
    Package.PackedData = Container;
    UnpackSkinPackage(Package);
    benchmark::DoNotOptimize(Package.Files.data());
  }
}
BENCHMARK(SkinUnpack)->Unit(benchmark::kMicrosecond);

void SkinDescriptionParse(benchmark::State& State) {
  const TBytes Container = InternalSkin();
  TacSkinConvertor Package;
  Package.PackedData = Container;
  UnpackSkinPackage(Package);
  for (auto _ : State) {
    const TSkinDescription Description = TSkinDescription::FromBytes(*Package.Options);
    benchmark::DoNotOptimize(Description.Sections().data());
  }
}
BENCHMARK(SkinDescriptionParse)->Unit(benchmark::kMicrosecond);

void SkinBuild(benchmark::State& State) {
  const TBytes Container = InternalSkin();
  TacSkinConvertor Package;
  Package.PackedData = Container;
  UnpackSkinPackage(Package);
  const TSkinDescription Description = TSkinDescription::FromBytes(*Package.Options);
  for (auto _ : State) {
    TsSkinStore Store;
    Store.LoadSkin(&Description, &Package);
    benchmark::DoNotOptimize(Store.ma().data());
  }
}
BENCHMARK(SkinBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
