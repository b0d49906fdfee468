#include "common/shell/messages/MessageBoxQueue.h"
#include "common/shell/messages/MessageBoxRequest.h"
#include "common/shell/messages/MultiMessageBoxHandler.h"
#include "tests/support/TimeFactor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <algorithm>

class TestMessageBoxQueue : public QObject
{
    Q_OBJECT

private slots:
    void showsEachRequestOnceInOrderWithNestedOnTop();
    void enqueueNeverShowsDuringTheCall();
    void laterRequestOpensAboveAnOpenModalBox();
    void requestsQueuedTogetherOpenOneAfterAnother();
};

namespace {

Common::MessageBoxRequest request(const QString& text)
{
    return {text, QMessageBox::Warning, Qt::PlainText};
}

} // namespace

void TestMessageBoxQueue::showsEachRequestOnceInOrderWithNestedOnTop()
{
    Common::MultiMessageBoxHandler handler;
    Common::MessageBoxQueue queue(handler);

    QStringList shown;
    QHash<QString, int> depthWhenShown;
    int depth = 0;
    // Stands in for the modal loop of a box: while "A" is open, a component
    // asks for "C", and the box's own event loop keeps running for a while.
    handler.setBoxRunner([&](QMessageBox& box) {
        shown.append(box.text());
        depthWhenShown.insert(box.text(), ++depth);
        if (box.text() == QLatin1String("A")) {
            queue.enqueue(request(QStringLiteral("C")));
            QEventLoop modalLoop;
            QTimer::singleShot(20, &modalLoop, &QEventLoop::quit);
            modalLoop.exec();
        }
        --depth;
        return int(QMessageBox::Ok);
    });

    queue.enqueue(request(QStringLiteral("A")));
    queue.enqueue(request(QStringLiteral("B")));
    QTRY_COMPARE(shown.size(), 3);
    // "C", asked for while "A" is open, opens above it; "B", already waiting
    // when "A" opened, follows once "A" is closed.
    QCOMPARE(shown, QStringList({"A", "C", "B"}));
    QCOMPARE(depthWhenShown.value(QStringLiteral("C")), 2);
    QCOMPARE(depthWhenShown.value(QStringLiteral("B")), 1);

    // The slot calls still posted find nothing left to show.
    QTest::qWait(TestSupport::scaledMs(30));
    QCOMPARE(shown.size(), 3);
    QCOMPARE(queue.pendingCount(), 0);
}

void TestMessageBoxQueue::enqueueNeverShowsDuringTheCall()
{
    Common::MultiMessageBoxHandler handler;
    QList<Common::MessageBoxRequest> shown;
    handler.setBoxRunner([&](QMessageBox& box) {
        shown.append({box.text(), int(box.icon()), int(box.textFormat())});
        return int(QMessageBox::Ok);
    });
    Common::MessageBoxQueue queue(handler);

    queue.enqueue({QStringLiteral("<b>rich</b>"), QMessageBox::Critical, Qt::RichText});
    QVERIFY(shown.isEmpty());
    QCOMPARE(queue.pendingCount(), 1);

    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("<b>rich</b>"));
    QCOMPARE(shown.first().icon, int(QMessageBox::Critical));
    QCOMPARE(shown.first().textFormat, int(Qt::RichText));
}

void TestMessageBoxQueue::laterRequestOpensAboveAnOpenModalBox()
{
    Common::MultiMessageBoxHandler handler;
    Common::MessageBoxQueue queue(handler);
    QStringList seen;
    bool firstOpenBelowSecond = false;

    // Plays the user: while "first" is open a component asks for "second";
    // the user closes the box on top, then the one below.
    QTimer user;
    user.setInterval(5);
    connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || seen.contains(box->text() + QLatin1String(" closed")))
            return;
        if (!seen.contains(box->text()))
            seen.append(box->text());
        if (box->text() == QLatin1String("first") && !seen.contains(QStringLiteral("second"))) {
            if (queue.pendingCount() == 0)
                queue.enqueue(request(QStringLiteral("second")));
            return;
        }
        if (box->text() == QLatin1String("second")) {
            const auto boxes = QApplication::topLevelWidgets();
            firstOpenBelowSecond = std::any_of(boxes.begin(), boxes.end(), [](QWidget* widget) {
                auto* other = qobject_cast<QMessageBox*>(widget);
                return other != nullptr && other->isVisible() && other->text() == QLatin1String("first");
            });
        }
        seen.append(box->text() + QLatin1String(" closed"));
        box->button(QMessageBox::Ok)->click();
    });
    user.start();

    queue.enqueue(request(QStringLiteral("first")));
    QTRY_VERIFY(seen.contains(QStringLiteral("first closed")));
    QCOMPARE(seen, QStringList({"first", "second", "second closed", "first closed"}));
    QVERIFY(firstOpenBelowSecond);
}

void TestMessageBoxQueue::requestsQueuedTogetherOpenOneAfterAnother()
{
    Common::MultiMessageBoxHandler handler;
    Common::MessageBoxQueue queue(handler);
    // For each box as the user meets it: its text and the other boxes open
    // at that moment. The user reads the box on top, then closes it.
    QStringList seen;
    QList<QStringList> openBelow;
    QTimer user;
    user.setInterval(5);
    connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        QStringList others;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* other = qobject_cast<QMessageBox*>(widget);
            if (other != nullptr && other != box && other->isVisible())
                others.append(other->text());
        }
        seen.append(box->text());
        openBelow.append(others);
        box->button(QMessageBox::Ok)->click();
    });
    user.start();

    queue.enqueue(request(QStringLiteral("first")));
    queue.enqueue(request(QStringLiteral("second")));
    queue.enqueue(request(QStringLiteral("third")));
    QTRY_COMPARE(seen.size(), 3);
    QCOMPARE(seen, QStringList({"first", "second", "third"}));
    QCOMPARE(openBelow, QList<QStringList>({{}, {}, {}}));
    QCOMPARE(queue.pendingCount(), 0);
}

QTEST_MAIN(TestMessageBoxQueue)
#include "tst_messageboxqueue.moc"
