#!/usr/bin/env python3
"""scripts/dependencies.sh against stand-ins for dpkg-query, id, sudo and
apt-get on PATH, so that no package on this machine is touched: nothing to
do, an install as root and through sudo, the refusal with the apt-get line
when neither is possible, and a failed install. Then `make run` on a machine
without the build packages (a stand-in for cmake too, whose build leaves a
stand-in program): it installs the build packages alone and runs, or stops
with the apt-get line before building."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness import check, run_tests

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(ROOT, "scripts", "dependencies.sh")

# Each stand-in reads its part from the environment; apt-get writes what it
# was asked into STUB_LOG.
STUBS = {
    "dpkg-query": """#!/bin/sh
echo "$*" >>"$STUB_QUERIES"
for a in "$@"; do
  case "$a" in -*) continue ;; esac
  case " $STUB_MISSING " in *" $a "*) echo "dpkg-query: no packages found matching $a" >&2 ;;
                          *) echo "ii  $a" ;; esac
done
""",
    "id": "#!/bin/sh\necho \"$STUB_UID\"\n",
    "sudo": """#!/bin/sh
[ "$STUB_SUDO" = yes ] || exit 1
[ "$1" = -n ] && shift
echo "sudo $*" >>"$STUB_LOG"
exec "$@"
""",
    "apt-get": "#!/bin/sh\necho \"apt-get $*\" >>\"$STUB_LOG\"\nexit \"${STUB_APT_STATUS:-0}\"\n",
    # Configuring makes the build directory's Makefile; building leaves a
    # program there that says it ran.
    "cmake": """#!/bin/sh
echo "cmake $1" >>"$STUB_LOG"
case "$1" in
  -S) mkdir -p "$4" && : >"$4/Makefile" ;;
  --build) printf '#!/bin/sh\\necho the program ran\\n' >"$2/arcscope" && chmod +x "$2/arcscope" ;;
esac
""",
}


# What the script itself runs, for a PATH of the stubs alone (a machine
# without sudo, whatever this one has).
TOOLS = ("sh", "grep", "sed", "cat", "tee", "mktemp", "rm", "dirname", "basename")


def run_with_stubs(argv, missing="", uid="0", sudo="no", apt_status="0", with_queries=False,
                   apt_sources=None):
    """sudo: "yes" (without a password), "no" (asks for one) or "absent"."""
    stubs = tempfile.mkdtemp(prefix="arcscope-deps-")
    try:
        for name, text in STUBS.items():
            if name == "sudo" and sudo == "absent":
                continue
            path = os.path.join(stubs, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, 0o755)
        path = stubs + ":/usr/bin:/bin"
        if sudo == "absent":
            for tool in TOOLS:
                os.symlink(shutil.which(tool), os.path.join(stubs, tool))
            path = stubs
        log = os.path.join(stubs, "log")
        queries = os.path.join(stubs, "queries")
        env = {"PATH": path, "STUB_MISSING": missing, "STUB_UID": uid,
               "STUB_SUDO": sudo, "STUB_APT_STATUS": apt_status, "STUB_LOG": log,
               "STUB_QUERIES": queries}
        if apt_sources:
            env["ARCSCOPE_APT_SOURCES"] = apt_sources
        # A session of its own: no terminal, so make run starts the program directly.
        done = subprocess.run([a.replace("@", stubs) for a in argv], env=env, cwd=stubs,
                              capture_output=True, start_new_session=True)
        calls = open(log).read().splitlines() if os.path.exists(log) else []
        if with_queries:
            asked = open(queries).read().split() if os.path.exists(queries) else []
            return done, calls, [a for a in asked if re.fullmatch(r"[a-z0-9][a-z0-9+.-]+", a)]
        return done, calls
    finally:
        shutil.rmtree(stubs, ignore_errors=True)


def run_script(**stubbed):
    return run_with_stubs(["sh", SCRIPT], **stubbed)


def make_run(**stubbed):
    return run_with_stubs(["make", "-s", "-f", os.path.join(ROOT, "Makefile"), "run",
                           "BUILD=@/build"], **stubbed)


def test_nothing_missing_prints_nothing_and_installs_nothing():
    done, calls = run_script()
    check("status 0", done.returncode == 0, done)
    check("silent", done.stdout == b"" and done.stderr == b"", done)
    check("no apt-get", calls == [], calls)


def test_missing_packages_are_installed_as_root_or_through_sudo():
    update, install = "apt-get update -q", "apt-get install -y -q cups lintian"
    through_sudo = ["sudo true", "sudo " + update, update, "sudo " + install, install]
    for uid, sudo, expected in (("0", "no", [update, install]), ("1000", "yes", through_sudo)):
        done, calls = run_script(missing="cups lintian", uid=uid, sudo=sudo)
        check("status 0 (uid %s)" % uid, done.returncode == 0, done)
        check("one line says what it installs (uid %s)" % uid, done.stdout ==
              b"installing Debian packages for the build and the tests: cups lintian\n", done.stdout)
        check("update first, then the missing ones (uid %s)" % uid, calls == expected, calls)


def test_without_root_or_sudo_it_stops_with_the_line_to_run_as_root():
    for sudo, line in (("no", b"\n  sudo apt-get install -y python3-pyte\n"),
                       ("absent", b"\n  su -c 'apt-get install -y python3-pyte'\n")):
        done, calls = run_script(missing="python3-pyte", uid="1000", sudo=sudo)
        check("status 2 (sudo %s)" % sudo, done.returncode == 2, done)
        check("the line to run (sudo %s)" % sudo, line in done.stderr, done.stderr)
        check("no apt-get (sudo %s)" % sudo, calls == [], calls)


DEBIAN_SOURCES = """Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
"""
SOURCES_LIST = "# the mirror\ndeb http://deb.debian.org/debian bookworm main\n"


def sources_without_deb_src(directory):
    os.makedirs(os.path.join(directory, "sources.list.d"))
    with open(os.path.join(directory, "sources.list.d", "debian.sources"), "w") as f:
        f.write(DEBIAN_SOURCES)
    with open(os.path.join(directory, "sources.list"), "w") as f:
        f.write(SOURCES_LIST)


def test_without_deb_src_lines_it_gives_the_files_and_their_lines_or_writes_them_as_root():
    with tempfile.TemporaryDirectory() as apt:
        sources_without_deb_src(apt)
        written = os.path.join(apt, "sources.list.d", "arcscope-deb-src")
        done, calls = run_script(missing="cups", uid="1000", sudo="absent", apt_sources=apt)
        message = done.stderr.decode()
        check("status 2, nothing run", done.returncode == 2 and calls == [], done)
        check("the one command, as root",
              "\n  su -c 'sh %s'\n" % os.path.realpath(SCRIPT) in message, message)
        check("the deb822 file and its lines", "to %s.sources\n    Types: deb-src\n"
              "    URIs: http://deb.debian.org/debian\n" % written in message, message)
        check("the one-line file and its line", "to %s.list\n"
              "    deb-src http://deb.debian.org/debian bookworm main\n" % written in message, message)
        check("the packages too", "not installed: cups\n" in message, message)
        check("nothing written", not os.path.exists(written + ".sources"), os.listdir(apt))

        done, calls = run_script(uid="0", apt_sources=apt)
        check("as root: status 0", done.returncode == 0, done)
        with open(written + ".sources") as f:
            check("the deb822 lines written", f.read() == DEBIAN_SOURCES.replace(
                "Types: deb\n", "Types: deb-src\n"), written)
        with open(written + ".list") as f:
            check("the one-line file written",
                  f.read() == "deb-src http://deb.debian.org/debian bookworm main\n", written)
        check("then apt-get update", calls == ["apt-get update -q"], calls)


def test_a_failed_install_fails_and_shows_apt_get_output():
    done, _ = run_script(missing="cups", apt_status="100")
    check("status 1", done.returncode == 1, done)
    check("apt-get's words are shown", b"could not install: cups" in done.stderr, done.stderr)


def test_make_run_installs_the_build_packages_alone_then_builds_and_runs():
    # Only build packages are asked about, so a missing test package is not seen.
    done, calls = make_run(missing="cmake g++ lintian", uid="0")
    check("status 0", done.returncode == 0, done)
    check("the install, then the program's output", done.stdout ==
          b"installing Debian packages for the build: cmake g++\nthe program ran\n", done.stdout)
    check("installed before the build", calls == ["apt-get update -q", "apt-get install -y -q cmake g++",
                                                  "cmake -S", "cmake --build"], calls)


def test_make_run_without_root_or_sudo_stops_with_the_apt_get_line_before_building():
    done, calls = make_run(missing="g++", uid="1000")
    check("status 2", done.returncode == 2, done)
    check("the line to run", b"\n  sudo apt-get install -y g++\n" in done.stderr, done.stderr)
    check("nothing installed, configured or built", calls == [], calls)


def test_make_run_with_the_build_packages_there_only_builds():
    done, calls = make_run(missing="lintian tmux")
    check("status 0 and only the program's output", (done.returncode, done.stdout) ==
          (0, b"the program ran\n"), done)
    check("no apt-get", calls == ["cmake -S", "cmake --build"], calls)


def test_the_build_part_is_in_the_full_list():
    _, _, build = run_with_stubs(["sh", SCRIPT, "build"], with_queries=True)
    _, _, full = run_with_stubs(["sh", SCRIPT], with_queries=True)
    check("the build's packages", {"cmake", "make", "g++", "libexpat1-dev"} <= set(build), build)
    check("none of the tests' alone", not {"libgtest-dev", "lintian", "cups"} & set(build), build)
    check("all of them in the full list", set(build) < set(full), (build, full))
    done, calls = run_script(missing=" ".join(build), uid="0")
    check("the full check installs them", "apt-get install -y -q " + " ".join(build) in calls, calls)
    done = subprocess.run(["sh", SCRIPT, "bogus"], capture_output=True)
    check("an unknown part is refused", done.returncode == 2 and b"usage" in done.stderr, done)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
