#include "core/texts/Catalogue.h"

#include <benchmark/benchmark.h>

// Filling the catalogue happens at start and on every language change.
static void BM_CatalogueResetToBuiltIn(benchmark::State& state)
{
    lumicor::Catalogue catalogue;
    for (auto _ : state) {
        catalogue.resetToBuiltIn();
        benchmark::DoNotOptimize(catalogue.text(2799));
    }
}
BENCHMARK(BM_CatalogueResetToBuiltIn);
