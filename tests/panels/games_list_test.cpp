// The games list as long lists make it: a line of megabytes shown cut short
// and kept whole, and a list too long to read at start-up read once the
// window is on screen, then written back as it was.
#include "common/fake_platform.h"
#include "window/components/games_list.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Enough games that the list is read only once the window is shown.
QByteArray manyGames()
{
    QByteArray text;
    for (int i = 0; i < 30000; ++i)
        text += "ANNE " + QByteArray::number(10000 + i) + "pts  beat BEN 9000pts 10 Races 31/12/2026 \r\n";
    return text;
}

TEST(LongGamesList, ALineOfMegabytesShowsCutShortAndIsKeptWhole)
{
    FakePlatform fake;
    const QByteArray line(5 * 1024 * 1024, 'W');
    writeFile(fake.workFile("flies.pkg"), "short game\r\n" + line + "\r\n");
    const auto form = fake.makeShownForm();
    form->showresClick();
    QCoreApplication::processEvents();
    TGamesList* list = form->listgames;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1).size(), line.size());
    EXPECT_LE(list->model()->index(1, 0).data().toString().size(), 1024);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0); // elided, not scrolled to
    // Every line is the first one's height.
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(),
              list->visualRect(list->model()->index(0, 0)).height());
}

TEST(LongGamesList, ALongListIsReadOnceTheWindowIsOnScreenAndWrittenBackAsItWas)
{
    FakePlatform fake;
    const QByteArray games = manyGames();
    writeFile(fake.workFile("flies.pkg"), games);
    writeFile(fake.workFile("flies.pgk"), {});
    {
        const auto form = fake.makeForm();
        EXPECT_EQ(form->listgames->model()->rowCount(), 0) << "read before the window was shown";
        form->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->listgames->model()->rowCount() == 30000; }));
        EXPECT_EQ(form->listgames->itemText(29999), "ANNE 39999pts  beat BEN 9000pts 10 Races 31/12/2026 ");
        EXPECT_TRUE(fake.dialogs.errors.isEmpty());
    }
    EXPECT_EQ(readFile(fake.workFile("flies.pkg")), games);
}

// Cut short by a NUL, a long list shows what came before it, without a
// report, and its file is kept aside whole.
TEST(LongGamesList, ALongListCutShortByANulShowsItsStartAndIsKeptAside)
{
    FakePlatform fake;
    QByteArray games = manyGames();
    games[games.size() / 2] = '\0';
    writeFile(fake.workFile("flies.pkg"), games);
    writeFile(fake.workFile("flies.pgk"), {});
    {
        const auto form = fake.makeShownForm();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->listgames->model()->rowCount() > 0; }));
        EXPECT_LT(form->listgames->count(), 30000);
        EXPECT_TRUE(fake.dialogs.errors.isEmpty());
    }
    EXPECT_TRUE(fake.dialogs.errors.isEmpty());
    EXPECT_EQ(readFile(fake.workFile("flies.pkg.bak")), games);
    EXPECT_TRUE(games.startsWith(readFile(fake.workFile("flies.pkg"))));
}

} // namespace
