/*
 * Runs the planned jobs and delivers their files to the output folder. Jobs whose key is already
 * in the store are not made again; the others are shared among worker threads. This happens in two
 * rounds, first the single files and then the packages, because a package is planned from files
 * that are already stored. Errors are collected in the report, so one failed job does not stop the
 * rest.
 */
#include "tools/bake/core/Oven.h"

#include "tools/bake/core/Package.h"
#include "tools/bake/core/Store.h"
#include "tools/bake/core/Value.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

using Jobs = std::vector<const SJob*>;

class COven {
public:
    explicit COven(const SOvenSettings& settings)
        : m_settings(settings), m_out(settings.out),
          m_store(settings.cache.empty() ? m_out / "store" : fs::path(settings.cache)) {}

    // Packages are planned from all jobs, not just the chosen ones, after the first round has
    // filled the store. The job pointers remain valid because neither list changes afterwards.
    SBakeReport Run(const std::vector<SJob>& jobs) {
        const Jobs chosen = Choose(jobs);
        Bake(chosen, m_settings.onProgress);
        const std::vector<SJob> packages = PlanPackages(jobs);
        Jobs packing;
        for (const SJob& job : packages)
            packing.push_back(&job);
        Bake(packing, {});
        // Only a full run without errors knows every current file. After a partial or failed one,
        // m_current would lack files that are still wanted, and they would be removed.
        if (m_settings.removeStale && m_settings.only.empty() && m_report.errors.empty())
            for (const char* folder : {"assets", "cloud", "unpacked", "store"})
                RemoveOthers(m_out / folder, m_current);
        return m_report;
    }

private:
    bool IsPackaged(const SJob& job) const {
        return !job.folder.empty() && !m_settings.looseFolders.contains(job.folder);
    }

    // Files without a folder go to the cloud's. Those of a packaged folder are kept apart in
    // "unpacked", and those of loose folders go straight to the assets.
    fs::path Target(const SJob& job, const std::string& file) const {
        return job.folder.empty() ? m_out / "cloud" / file
                                  : m_out / (IsPackaged(job) ? "unpacked" : "assets") / job.folder / file;
    }

    // A name may mean a folder, a recipe or a job's first file, and for the last two its path and
    // ending do not matter. A sheet thus answers to the name of its .plist.
    static bool Matches(const SJob& job, const std::string& name) {
        return Lower(name) == Lower(job.folder) || Lower(Stem(name)) == Stem(job.recipe) ||
               Stem(name) == Stem(job.files[0]);
    }

    // Selects the jobs to run, and reports clashes and names that match nothing. With no names
    // given, every job is wanted.
    Jobs Choose(const std::vector<SJob>& jobs) {
        Jobs chosen;
        std::map<std::string, const SJob*> makers;
        std::set<std::string> unmatched(m_settings.only.begin(), m_settings.only.end());
        for (const SJob& job : jobs) {
            bool wanted = m_settings.only.empty();
            for (const std::string& name : m_settings.only)
                if (Matches(job, name)) {
                    wanted = true;
                    unmatched.erase(name);
                }
            // The first job to claim a file keeps it, and later ones are reported and left out.
            // Unwanted jobs are entered too, so a clash shows up even in a partial run.
            const auto [maker, isFirst] = makers.emplace(job.folder + "/" + job.files[0], &job);
            if (!isFirst)
                m_report.errors.push_back(job.recipe + ": " + job.files[0] + " is also made by " +
                                          maker->second->recipe);
            else if (wanted)
                chosen.push_back(&job);
        }
        for (const std::string& name : unmatched)
            m_report.errors.push_back("no machine, recipe or file is called " + name);
        return chosen;
    }

    // A package is made only when every file of it is at hand.
    std::vector<SJob> PlanPackages(const std::vector<SJob>& jobs) const {
        std::map<std::string, Jobs> folders;
        for (const SJob& job : jobs)
            if (IsPackaged(job))
                folders[job.folder].push_back(&job);
        std::vector<SJob> packages;
        for (const auto& [code, members] : folders)
            if (std::ranges::all_of(members, [&](const SJob* job) { return m_store.Has(job->key, job->files.size()); }))
                packages.push_back(PackageJob(code, members, m_store));
        return packages;
    }

    // Makes what the store lacks, then delivers all the given jobs that the store has by then,
    // whether new or old. Failed jobs are absent from the store and so are skipped.
    void Bake(const Jobs& jobs, const std::function<void(size_t, size_t)>& onProgress) {
        Jobs due;
        for (const SJob* job : jobs)
            if (!m_store.Has(job->key, job->files.size()))
                due.push_back(job);

        std::atomic<size_t> next = 0;
        size_t done = 0;
        const auto work = [&] {
            // Taking the index and raising the counter is one atomic step, so no two workers get
            // the same job.
            for (size_t index; (index = next++) < due.size();) {
                const std::string error = Make(*due[index]);
                // The lock is taken only after the slow work. It covers the report, the count and
                // the progress callback, which is therefore called by one thread at a time.
                const std::lock_guard lock(m_mutex);
                if (!error.empty())
                    m_report.errors.push_back(error);
                if (onProgress)
                    onProgress(++done, due.size());
            }
        };
        // hardware_concurrency may return 0 when the number is unknown, hence at least one.
        const size_t cores =
            m_settings.threads ? m_settings.threads : std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers(std::min(cores, due.size()));
        for (std::jthread& worker : workers)
            worker = std::jthread(work);
        // Destroying the threads joins them. From here on the report is used without the lock.
        workers.clear();

        m_report.jobsRun += due.size();
        for (const SJob* job : jobs)
            if (m_store.Has(job->key, job->files.size()))
                Deliver(*job);
    }

    // Returns what went wrong, if anything.
    std::string Make(const SJob& job) const {
        // An exception that left a worker thread would end the program, so it is turned into a
        // line for the report.
        try {
            if (m_store.Has(job.key, job.files.size())) // another bake got there first
                return {};
            const std::vector<Bytes> contents = job.make();
            // Contents are stored by position, which must match the order of the job's files.
            for (size_t i = 0; i < contents.size(); ++i)
                m_store.Put(job.key, i, contents[i]);
            return {};
        } catch (const std::exception& error) {
            return job.recipe + ": " + job.files[0] + ": " + error.what();
        }
    }

    // Records both the target and the stored original, as the removal of stale files checks the
    // store, too. It runs after the workers have ended and needs no lock.
    void Deliver(const SJob& job) {
        for (size_t i = 0; i < job.files.size(); ++i) {
            const fs::path target = Target(job, job.files[i]);
            m_store.Deliver(job.key, i, target);
            m_current.insert({target.string(), m_store.Path(job.key, i).string()});
            ++m_report.files;
        }
    }

    const SOvenSettings& m_settings;
    // Must stay declared before m_store, whose default place is built from it.
    fs::path m_out;
    CStore m_store;
    std::mutex m_mutex;
    std::set<std::string> m_current;
    SBakeReport m_report;
};

} // namespace

SBakeReport RunJobs(const std::vector<SJob>& jobs, const SOvenSettings& settings) {
    return COven(settings).Run(jobs);
}

} // namespace bake
