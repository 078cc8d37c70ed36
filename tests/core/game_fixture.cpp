#include "game_fixture.h"

#include "core/fly_table.h"
#include "core/sound_cues.h"
#include "window/components/wave_list.h"

void useMarkedCues(TMainForm& form)
{
    auto* cues = new TLMDWaveList(&form);
    for (int i = 0; i < int(soundCues().size()); ++i)
        cues->append(QString::fromLatin1(soundCues()[i].name), "cue " + QByteArray::number(i));
    form.mfwav = cues;
}

void GameTest::SetUp()
{
    ShownWindow::SetUp();
    useMarkedCues(*form);
    fake.sound.clear();
}

TImage* GameTest::fly(int n) const
{
    return flyRow(*form, n).picture;
}

void PrintTo(Cue cue, std::ostream* out)
{
    const auto index = std::size_t(cue);
    *out << (index < soundCues().size() ? soundCues()[index].name : "no cue");
}

QList<Cue> GameTest::cuesPlayed() const
{
    QList<Cue> played;
    for (const QByteArray& image : fake.sound.images)
        played.append(Cue(cueIndexOf(*form, image)));
    return played;
}

void GameTest::placeFlies(std::initializer_list<int> flies, int top)
{
    for (int n = 1; n <= 6; ++n)
        fly(n)->move(fly(n)->x(), geometry::kFlyStartTop);
    for (int n : flies)
        fly(n)->move(fly(n)->x(), top);
}

void GameTest::tickWithWinner(int n)
{
    // A fly just past the line stays past it whatever it climbs; a fly below
    // the start height cannot climb to the line in one tick. Caught flies
    // stay where the spider put them.
    for (int other = 1; other <= 6; ++other)
        if (fly(other)->y() < geometry::kFlyStartTop)
            fly(other)->move(fly(other)->x(), geometry::kFlyStartTop);
    fly(n)->move(fly(n)->x(), geometry::kWinningLine - 1);
    form->Timer1Timer();
}

void GameTest::raceWonBy(int n)
{
    form->starterClick();
    tickWithWinner(n);
}
