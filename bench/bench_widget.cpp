// The widget's cost per timeline request: read the shared suite, decode the snapshot, lay out
// and draw one entry at twice the point size. The host has one 16 ms frame for all of it.

#include "widget/snapshotloader.h"
#include "widget/tivanelprovider.h"
#include "widget/tivanelwidgetentryview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace WidgetExt;
using Family = TivanelWidgetApi::Family;

namespace {

const QDateTime benchNow(QDate(2024, 5, 14), QTime(9, 30));

// A full snapshot as the app writes it: 14 recent readings.
QByteArray fullSnapshotJson()
{
    QJsonArray recent;
    const double values[] = { 88, 95, 140, 182, 201, 176, 150, 132, 118, 104, 96, 99, 112, 124 };
    double t = 737300000;
    for (double v : values) {
        recent.append(QJsonObject { { "t", t }, { "v", v } });
        t += 1800.25;
    }
    const QJsonObject object { { "latestMgdl", 124 }, { "latestDate", t - 1800.25 }, { "useMmol", false },
        { "targetLow", 70 }, { "targetHigh", 180 }, { "timeInRangePct", 71 }, { "readingsToday", 6 },
        { "recent", recent } };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A shared suite on disk holding that snapshot, in a scratch data folder.
struct SharedArea {
    QTemporaryDir dir;
    SharedArea()
    {
        const QString suite = SnapshotLoader::suitePath(dir.path());
        QDir().mkpath(QFileInfo(suite).absolutePath());
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(suite).constData(), &db);
        sqlite3_exec(db,
            "PRAGMA journal_mode=WAL; CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr,
            nullptr, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(
            db, "INSERT INTO entries VALUES('tivanel.snapshot','data',?1)", -1, &statement, nullptr);
        const QByteArray json = fullSnapshotJson();
        sqlite3_bind_blob(statement, 1, json.constData(), int(json.size()), SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
};

QSizeF contentSize(Family family)
{
    const QSizeF size = TivanelWidgetApi::familySize(family);
    return { size.width() - 32, size.height() - 32 };
}

QImage renderEntry(const TivanelEntry &entry, Family family)
{
    const QSizeF points = TivanelWidgetApi::familySize(family);
    QImage image((points * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(16, 16);
    TivanelWidgetEntryView(entry, family).paint(painter, contentSize(family), benchNow);
    return image;
}

void BM_WidgetDecode(benchmark::State &state)
{
    const QByteArray json = fullSnapshotJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(TivanelSnapshot::decode(json));
}
BENCHMARK(BM_WidgetDecode);

// The whole request: suite read, decode, layout and drawing of one entry.
void BM_WidgetTimelineAndRender(benchmark::State &state)
{
    const Family family = state.range(0) == 0 ? Family::systemSmall : Family::systemMedium;
    SharedArea area;
    const TivanelProvider provider(area.dir.path());
    renderEntry(provider.timeline(benchNow).entries.first(), family); // fonts loaded once per process
    for (auto _ : state) {
        const TivanelProvider::Timeline timeline = provider.timeline(benchNow);
        benchmark::DoNotOptimize(renderEntry(timeline.entries.first(), family));
    }
    state.SetLabel(family == Family::systemSmall ? "small" : "medium");
}
BENCHMARK(BM_WidgetTimelineAndRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
