/*
 * Runs the benchmarks selected on the command line, in an isolated environment and with a
 * QGuiApplication alive.
 */
#include "support/Environment.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    tessarune::test::isolateEnvironment();
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
