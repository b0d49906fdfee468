// Rows appended to a filtered table model, as a run's table grows, against
// appending the same records to a plain vector. Run: bench_table_appends
#include "BenchReport.h"

#include "common/data/tables/CustomTableFilterModel.h"
#include "common/data/tables/CustomTableRecord.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

class Sample : public Common::CustomTableRecord
{
public:
    explicit Sample(double force) : m_force(force) {}
    int columnCount() const override { return 2; }
    // Column 1 is an empty QVariant; only the force carries data.
    QVariant value(int column) const override { return column == 0 ? QVariant(m_force) : QVariant(); }

private:
    double m_force;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Bench::printHeader("Table appends: filtered table model", "rows", "vector ns");
    for (const int n : Bench::kSizes) {
        // The timed body covers building the model, n appends, clear() and the model's
        // destruction, not the appends alone.
        const double ours = Bench::nsPerUnit(n, [&] {
            Common::CustomTableFilterModel model(2);
            for (int i = 0; i < n; ++i)
                model.addRecord(new Sample(i * 0.5));
            model.clear();
        });
        // Allocates the same records and frees them as the vector leaves scope, so both figures
        // include that cost. Nothing is reserved, so the vector's regrowth counts too.
        const double floor = Bench::nsPerUnit(n, [&] {
            std::vector<std::unique_ptr<Common::CustomTableRecord>> plain;
            for (int i = 0; i < n; ++i)
                plain.emplace_back(new Sample(i * 0.5));
        });
        Bench::printRow(n, ours, floor);
    }
    return 0;
}
