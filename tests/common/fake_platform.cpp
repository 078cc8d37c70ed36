/*
 * Helpers that show a window as start-up would, write and read the files tests use, and trace a
 * recorded cue image back to its place in the sound list.
 */
#include "fake_platform.h"

#include "window/components/wave_list.h"

#include <QFile>
#include <stdexcept>

std::unique_ptr<TMainForm> FakePlatform::makeShownForm()
{
    auto form = makeForm();
    form->show();
    return form;
}

int cueIndexOf(const TMainForm& form, const QByteArray& image)
{
    for (int i = 0; i < form.mfwav->count(); ++i)
        if (form.mfwav->item(i).image == image)
            return i;
    return -1;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write throws too, so no test runs on a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void FakePlatform::writeEmptyLists() const
{
    writeFile(workFile("flies.pkg"), {});
    writeFile(workFile("flies.pgk"), {});
}
