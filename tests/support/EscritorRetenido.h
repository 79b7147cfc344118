#pragma once
// Another workstation in the middle of its commit: a process that holds the database's write
// lock (readers wait too) for a while, then ends; killed when the object ends.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testing_support {

class EscritorRetenido {
public:
    // Returns once the process holds the lock (retiene() false when it could not take it).
    EscritorRetenido(const std::string& base, unsigned segundos) {
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tubo[0]);
            sqlite3* escritor = nullptr;
            if (sqlite3_open(base.c_str(), &escritor) != SQLITE_OK ||
                sqlite3_exec(escritor, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
                ::_exit(1);
            if (::write(tubo[1], "x", 1) != 1) ::_exit(1);
            ::sleep(segundos);
            ::_exit(0);
        }
        ::close(tubo[1]);
        char listo = 0;
        retiene_ = pid_ > 0 && ::read(tubo[0], &listo, 1) == 1;
        ::close(tubo[0]);
    }
    ~EscritorRetenido() { soltar(); }
    EscritorRetenido(const EscritorRetenido&) = delete;
    EscritorRetenido& operator=(const EscritorRetenido&) = delete;

    bool retiene() const { return retiene_; }
    // Ends the process, as a workstation that is closed or killed ends.
    void soltar() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        retiene_ = false;
    }

private:
    pid_t pid_ = -1;
    bool retiene_ = false;
};

}  // namespace testing_support
