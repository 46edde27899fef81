#include "data/jet/Database.h"

namespace jet {

// Filled in by the reader's own classes; until then every file is refused.
struct Database::Open {};

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

QString Database::open(const QString& path) {
    return start(QStringLiteral("No se puede abrir la base de datos %1.").arg(path));
}

QString Database::open(QByteArrayView, const QString& path) {
    return start(QStringLiteral("No se puede abrir la base de datos %1.").arg(path));
}

QString Database::start(QString problem) {
    m_open.reset();
    return problem;
}

bool Database::isOpen() const {
    return m_open != nullptr;
}

bool Database::isJet4() const {
    return false;
}

QStringList Database::tableNames() const {
    return {};
}

QString Database::readTable(QStringView name, TableContents&) const {
    return QStringLiteral("no se puede leer la tabla «%1»").arg(name);
}

QString Database::readLeagueTable(QStringView name, const QStringList&, Table&) const {
    return QStringLiteral("no se puede leer la tabla «%1»").arg(name);
}

} // namespace jet
