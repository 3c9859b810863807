// The least that a program with Qt's widgets can do: one empty window of the title screen's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setPalette(QColor(Qt::magenta));
    window.setGeometry(100, 100, 354, 430);
    window.show();
    return QApplication::exec();
}
