// The reference an animated screen's idle cost is measured against: a stock-Qt window with a
// QLabel playing the named GIF through QMovie.
//   bench_window_movie FILE
#include <QApplication>
#include <QLabel>
#include <QMovie>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLabel label;
    QMovie movie(QString::fromLocal8Bit(argv[1]));
    label.setMovie(&movie);
    label.resize(850, 505);
    movie.start();
    label.show();
    return QApplication::exec();
}
