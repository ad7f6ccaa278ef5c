// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Claims the single instance as the application does, in a process of its own, so that tests can
// run launches side by side and end them as they like.
//
//     instance_probe
//
// Takes the session bus, the tokens and the folders from its environment. Prints its role
// ("primary", "secondary" or "unavailable") on the first line; a primary then prints
// "activated:TOKEN" for each activation, and quits when its standard input closes.

#include "platform/instance/SingleInstance.h"
#include "platform/scheduling/QtScheduler.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>

#include <array>
#include <cstdio>
#include <unistd.h>

using solvane::platform::InstanceEnvironment;
using solvane::platform::QtScheduler;
using solvane::platform::SingleInstance;

int main(int argc, char** argv)
{
    const InstanceEnvironment environment = InstanceEnvironment::fromProcess();
    const QCoreApplication application(argc, argv);
    QtScheduler scheduler;
    SingleInstance instance(
        QStringLiteral("org.solvane.Solvane"), QDBusConnection::sessionBus(), environment, scheduler);
    QObject::connect(&instance, &SingleInstance::activateRequested, [](const QString& token) {
        std::printf("activated:%s\n", token.toUtf8().constData());
        std::fflush(stdout);
    });

    const SingleInstance::Role role = instance.claim();
    std::puts(role == SingleInstance::Role::primary   ? "primary"
            : role == SingleInstance::Role::secondary ? "secondary"
                                                      : "unavailable");
    std::fflush(stdout);
    if (role != SingleInstance::Role::primary) {
        return 0;
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        std::array<char, 256> buffer{};
        if (::read(STDIN_FILENO, buffer.data(), buffer.size()) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}
