// Runs the built program as a user or a script would, with a bare environment (env -i): no
// display, no Wayland, no D-Bus, the C locale unless `environment` names others.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct QorRun {
    bool finished = false;   // false: still running after the deadline (a window came up), killed
    int status = -1;
    QByteArray out, err;
};

// The program of this build tree, found from the test's own place in it (build/tests/ below
// build/qor): a path compiled in would differ in every clone and keep the compiler's cache from
// sharing this file.
inline QString qorBinary()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qor"));
}

inline QorRun runQor(const QStringList &arguments, const QStringList &environment = {},
                     const QString &workingDirectory = {})
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess qor;
    qor.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        qor.setWorkingDirectory(workingDirectory);
    qor.start(qorBinary(), arguments);
    QorRun run;
    run.finished = qor.waitForFinished(30000);
    if (!run.finished) {
        qor.kill();
        qor.waitForFinished();
    }
    run.status = qor.exitStatus() == QProcess::NormalExit ? qor.exitCode() : -1;
    run.out = qor.readAllStandardOutput();
    run.err = qor.readAllStandardError();
    return run;
}
