/*
 * Isolates the environment before Google Mock and Qt start, then runs the tests under one
 * application object.
 */
#include "support/Environment.h"

#include <gmock/gmock.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    tessarune::test::isolateEnvironment();
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
