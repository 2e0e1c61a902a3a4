/*
 * Bakes jobs into a store keyed by what they are made from, and lays the results out in the output
 * folder. A run drops clashing jobs, narrows them to those asked for, plans a package for each
 * folder concerned, then paints, packs and clears out what is stale. Painting has to finish before
 * packing, because a package is built from its members' stored files. Worker threads share the
 * report and the progress count under one lock, and the other steps run on the calling thread.
 */
#include "tools/bake/oven/Oven.h"

#include "tools/bake/core/Value.h"
#include "tools/bake/oven/Package.h"
#include "tools/bake/oven/Store.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

using Jobs = std::vector<const SJob*>;

// The members point into the caller's list of jobs, which must stay alive and unmoved for the
// whole run.
struct SPackage {
    Jobs members;
    SJob job;
};

class COven {
public:
    // m_out is declared before m_store and so is ready when the store's default path is built from
    // it.
    explicit COven(const SOvenSettings& settings)
        : m_settings(settings), m_out(settings.out),
          m_store(settings.cache.empty() ? m_out / "store" : fs::path(settings.cache)) {}

    SBakeReport Run(const std::vector<SJob>& jobs) {
        const Jobs distinct = Distinct(jobs), chosen = Choose(distinct);
        const std::vector<SPackage> packages = PlanPackages(distinct, chosen);

        Jobs painting = chosen;
        // Packaged files are painted only for a package that is not stored yet, and then for its
        // whole folder, chosen or not. If one of three files is chosen and the zip is stored, none
        // is painted; if it is not, all three are put forward and Bake skips those it finds.
        if (!m_settings.keepUnpacked) {
            std::erase_if(painting, [this](const SJob* job) { return IsPackaged(*job); });
            for (const SPackage& package : packages)
                if (!IsStored(package.job))
                    painting.insert(painting.end(), package.members.begin(), package.members.end());
        }
        Bake(painting, m_settings.onProgress);

        // A package already stored is listed so that it gets delivered. Another needs all its
        // members in the store, so one failed member holds back the zip rather than leaving a gap
        // in it.
        Jobs packing;
        for (const SPackage& package : packages)
            if (IsStored(package.job) ||
                std::ranges::all_of(package.members, [this](const SJob* job) { return IsStored(*job); }))
                packing.push_back(&package.job);
        Bake(packing, {});

        // m_current knows only what this run delivered. After a partial or failed run, files that
        // are still wanted would be missing from it and would be deleted. A cache outside these
        // folders is not swept.
        if (m_settings.removeStale && m_settings.only.empty() && m_report.errors.empty())
            for (const char* folder : {"assets", "cloud", "unpacked", "store"})
                RemoveOthers(m_out / folder, m_current);
        return m_report;
    }

private:
    bool IsStored(const SJob& job) const { return m_store.Has(job.key, job.files.size()); }

    bool IsPackaged(const SJob& job) const {
        return !job.folder.empty() && !m_settings.looseFolders.contains(job.folder);
    }

    // Packages have no folder, so their files go to cloud/. A loose folder goes to assets/ and a
    // packaged one to unpacked/.
    fs::path Target(const SJob& job, const std::string& file) const {
        return job.folder.empty() ? m_out / "cloud" / file
                                  : m_out / (IsPackaged(job) ? "unpacked" : "assets") / job.folder / file;
    }

    // A machine code matches in any case, but a file name must match exactly, and only a job's
    // first file counts.
    static bool Matches(const SJob& job, const std::string& name) {
        return Lower(name) == Lower(job.folder) || Lower(Stem(name)) == Stem(job.recipe) ||
               Stem(name) == Stem(job.files[0]);
    }

    // Of two jobs that make the same file, the later is reported and left out.
    Jobs Distinct(const std::vector<SJob>& jobs) {
        Jobs distinct;
        std::map<std::string, const SJob*> makers;
        for (const SJob& job : jobs) {
            const auto isOwn = [&](const std::string& file) {
                // emplace keeps the earlier maker when the name is taken. The folder is part of
                // the name, so two machines may both have a file of the same name.
                const auto [maker, isFirst] = makers.emplace(job.folder + "/" + file, &job);
                if (!isFirst)
                    m_report.errors.push_back(job.recipe + ": " + file + " is also made by " + maker->second->recipe);
                return isFirst;
            };
            if (std::ranges::all_of(job.files, isOwn))
                distinct.push_back(&job);
        }
        return distinct;
    }

    Jobs Choose(Jobs jobs) {
        // Checked against the full list, before anything is removed. An unknown name is an error
        // in the report, but the other names are still baked.
        for (const std::string& name : m_settings.only)
            if (std::ranges::none_of(jobs, [&](const SJob* job) { return Matches(*job, name); }))
                m_report.errors.push_back("no machine, recipe or file is called " + name);
        if (!m_settings.only.empty())
            std::erase_if(jobs, [this](const SJob* job) {
                return std::ranges::none_of(m_settings.only, [job](const auto& name) { return Matches(*job, name); });
            });
        return jobs;
    }

    // Those that hold a chosen file.
    std::vector<SPackage> PlanPackages(const Jobs& jobs, const Jobs& chosen) const {
        // The first pass opens the folders with a chosen job, the second fills them from all jobs,
        // so a package is complete even when one file was asked for.
        std::map<std::string, Jobs> folders;
        for (const SJob* job : chosen)
            if (IsPackaged(*job))
                folders.try_emplace(job->folder);
        for (const SJob* job : jobs)
            if (const auto folder = folders.find(job->folder); folder != folders.end())
                folder->second.push_back(job);
        std::vector<SPackage> packages;
        packages.reserve(folders.size());
        for (const auto& [code, members] : folders)
            packages.push_back({members, PackageJob(code, members, m_store)});
        return packages;
    }

    // Makes the jobs that are not stored, then delivers those that are, including ones stored by
    // an earlier run.
    void Bake(const Jobs& jobs, const std::function<void(size_t, size_t)>& onProgress) {
        Jobs due;
        for (const SJob* job : jobs)
            if (!IsStored(*job))
                due.push_back(job);

        std::atomic<size_t> next = 0;
        size_t done = 0;
        const auto work = [&] {
            // Each worker takes the next free index until none is left, so a slow job does not
            // hold up the others.
            for (size_t index; (index = next++) < due.size();) {
                const std::string error = Make(*due[index]);
                // The lock covers the report and the callback, so onProgress is not entered by two
                // workers at once. Failed jobs count as done.
                const std::lock_guard lock(m_mutex);
                if (!error.empty())
                    m_report.errors.push_back(error);
                if (onProgress)
                    onProgress(++done, due.size());
            }
        };
        // hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
        // Three due jobs on eight cores start three threads.
        const size_t cores =
            m_settings.threads ? m_settings.threads : std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers(std::min(cores, due.size()));
        for (std::jthread& worker : workers)
            worker = std::jthread(work);
        // Destroying the threads joins them. The code below depends on this, as it uses the report
        // without the lock.
        workers.clear();

        m_report.jobsRun += due.size();
        // A failed job is not in the store and is passed over. Members of a package are laid out
        // loose only with keepUnpacked.
        for (const SJob* job : jobs)
            if (IsStored(*job) && (m_settings.keepUnpacked || !IsPackaged(*job)))
                Deliver(*job);
    }

    // Returns what went wrong, if anything.
    std::string Make(const SJob& job) const {
        // An exception that left a worker thread would end the program, so it becomes a line in
        // the report.
        try {
            if (IsStored(job)) // another bake got there first
                return {};
            // All contents are made before the first is stored, so a job that fails in make()
            // stores nothing.
            const std::vector<Bytes> contents = job.make();
            for (size_t i = 0; i < contents.size(); ++i)
                m_store.Put(job.key, i, contents[i]);
            return {};
        } catch (const std::exception& error) {
            return job.recipe + ": " + job.files[0] + ": " + error.what();
        }
    }

    void Deliver(const SJob& job) {
        for (size_t i = 0; i < job.files.size(); ++i) {
            const fs::path target = Target(job, job.files[i]);
            m_store.Deliver(job.key, i, target);
            // Both paths are kept as text, which RemoveOthers compares letter for letter, so they
            // must be built from m_out in the same way as the folders it walks.
            m_current.insert({target.string(), m_store.Path(job.key, i).string()});
            ++m_report.files;
        }
    }

    const SOvenSettings& m_settings;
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
