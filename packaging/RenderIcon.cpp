// Renders the product's artwork (an SVG) into square PNGs for the desktop's icon theme, one per
// size: render_icon SVG OUT_DIR NAME SIZE...  writes OUT_DIR/<size>x<size>/NAME.png.
// Qt's own SVG image reader draws them, so the icons look exactly as the screens show the art.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fputs("usage: render_icon SVG OUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString out_dir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString(argv[i]).toInt();
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString folder = out_dir + QString("/%1x%1").arg(size);
        if (image.isNull() || size <= 0 || !QDir().mkpath(folder) ||
            !image.save(folder + "/" + name + ".png", "PNG")) {
            std::fprintf(stderr, "render_icon: cannot render %s at %s: %s\n", argv[1], argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
