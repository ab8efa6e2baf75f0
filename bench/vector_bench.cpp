// Products that run for every link in every robot tick.
#include <benchmark/benchmark.h>

#include "vector/vector.h"

// Times a vector by a matrix, a matrix by a matrix, and a chain of three joints. In the first two,
// DoNotOptimize on the input as well as the result keeps the compiler from working out the product
// beforehand or dropping it.
static void BM_VectorTimesMatrix(benchmark::State& state) {
  const matrix44 M = Tz(0.3) * Ty(-1.1) * Tx(0.7) * Tdp(5, -7, 9);
  vctr3 v(1.25, -3, 8);
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    vctr3 r = v * M;
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_VectorTimesMatrix);

static void BM_MatrixTimesMatrix(benchmark::State& state) {
  matrix44 A = Tz(0.3) * Ty(-1.1) * Tx(0.7) * Tdp(5, -7, 9);
  const matrix44 B = Tx(0.2) * Tdp(300, 0, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    matrix44 r = A * B;
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_MatrixTimesMatrix);

static void BM_ChainOfFrames(benchmark::State& state) {
  const matrix44 joints[3] = {Tz(2.0) * Tx(0.25), Tz(-1.0), Tx(0.1) * Tz(2.0)};
  for (auto _ : state) {
    matrix44 frame = Tdp(0, 0, 100, 1);
    // Two products per joint, six per iteration; the Tdp matrices are built anew inside the
    // timing.
    for (const auto& j : joints) frame = Tdp(300, 0, 0, 1) * j * frame;
    benchmark::DoNotOptimize(frame);
  }
}
BENCHMARK(BM_ChainOfFrames);
