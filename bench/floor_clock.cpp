// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// The least a Qt Widgets program does to show a countdown once a second: one
// window, one label, one 1000 ms timer, and the text also set as the
// window's icon name, where the benchmark reads it. It is the floor the
// benchmark sets tempovane against.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace {

QString countdownText()
{
    const QDateTime target(QDate(2000, 1, 1), QTime(0, 0));
    const qint64 seconds = QDateTime::currentDateTime().secsTo(target);
    return QStringLiteral("%1 Days %2:%3:%4")
        .arg(seconds / 86400)
        .arg(seconds % 86400 / 3600)
        .arg(seconds % 3600 / 60)
        .arg(seconds % 60);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label;
    label.resize(235, 58);
    QTimer timer;
    const auto tick = [&label] {
        const QString text = countdownText();
        label.setText(text);
        label.setWindowIconText(text);
    };
    QObject::connect(&timer, &QTimer::timeout, &label, tick);
    tick();
    timer.start(1000);
    label.show();
    return application.exec();
}
