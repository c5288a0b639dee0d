# Shared by the set-up scripts: installing the distribution's packages, where this machine's
# Debian archive is, fetching source packages from a given release through a private apt
# configuration (the system's own sources are left untouched), making a build root of another
# Debian release, and copying the work tree for a release's build. The archive's address is read
# from this machine's own apt configuration, so none is written into the repository. Source this
# file after scripts/lib/messages.sh (say and die); it defines functions only.

missing_packages() {
  local p out=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep "install ok installed" >/dev/null || out+=("$p")
  done
  echo "${out[@]:-}"
}

install_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  command -v apt-get >/dev/null || die "these packages are missing and there is no apt-get to install them: $missing"
  [ "$(id -u)" -eq 0 ] || die "installing packages needs root; run as root or install: $missing"
  say "installing: $missing"
  if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
  fi
}

# The archive's address (or the security archive's with "security").
debian_mirror() {
  local want="${1:-main}" uri="" filter
  if [ "$want" = security ]; then filter='security'; else filter='^'; fi
  if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    uri=$(grep -h -E '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null |
      awk '{for (i = 2; i <= NF; i++) print $i}' | grep -E "$filter" |
      { if [ "$want" = security ]; then cat; else grep -v -E 'security|updates'; fi; } |
      grep -E '/debian(-security)?/?$' | head -n 1 || true)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^(https?|file):/) { print $i; break } }' /etc/apt/sources.list |
      grep -E "$filter" | { if [ "$want" = security ]; then cat; else grep -v security; fi; } |
      grep -E '/debian(-security)?/?$' | head -n 1 || true)
  fi
  echo "${uri%/}"
}

# fetch_debian_sources WORK "RELEASE..." PACKAGE...: unpacks the source packages into WORK/src,
# each from the first of the releases (and their security archives) that can give it.
fetch_debian_sources() {
  local work="$1" releases="$2" mirror keyring
  shift 2
  mirror=$(debian_mirror)
  [ -n "$mirror" ] || die "could not find a Debian archive in this machine's apt sources"
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  [ -f "$keyring" ] || die "missing $keyring (package debian-archive-keyring)"
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
  # Each release's own archive, then its security archive: a package updated for security is
  # only found there. Each is asked on its own, because apt fetches a version only from the
  # first source that lists it, and an index can list a version whose files that archive does
  # not hold (an update superseded between mirror syncs).
  local security release lists=()
  security=$(debian_mirror security)
  for release in $releases; do
    printf 'deb-src [signed-by=%s] %s %s main\n' "$keyring" "$mirror" "$release" >"$work/apt/$release.list"
    lists+=("$release")
    if [ -n "$security" ]; then
      printf 'deb-src [signed-by=%s] %s %s-security main\n' "$keyring" "$security" "$release" \
        >"$work/apt/$release-security.list"
      lists+=("$release-security")
    fi
  done
  apt_in() { # apt_in LIST apt-get|apt-cache ARGS...
    local list="$1" tool="$2"; shift 2
    "$tool" -o "Dir::Etc::sourcelist=$work/apt/$list.list" -o "Dir::Etc::sourceparts=-" \
      -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" \
      -o "APT::Get::List-Cleanup=0" -o "APT::Sandbox::User=root" "$@" # folders private to this run
  }
  say "reading the source indexes of $releases"
  local list
  for list in "${lists[@]}"; do apt_in "$list" apt-get update -qq >/dev/null; done
  say "fetching source packages $*"
  local package version fetched
  for package in "$@"; do
    fetched=""
    for list in "${lists[@]}"; do
      # Newest first: an older version is taken only when a newer one cannot be fetched.
      for version in $(apt_in "$list" apt-cache showsrc "$package" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -u -r -V); do
        if (cd "$work/src" && apt_in "$list" apt-get source -qq "$package=$version" >/dev/null 2>&1); then
          fetched="$version"
          break 2
        fi
        say "source package $package $version could not be fetched from $list"
      done
    done
    [ -n "$fetched" ] || die "could not fetch the source package $package from $releases"
  done
}

# The unpacked folder of one source package, e.g. libsdl3-3.2.10+ds.
source_dir() {
  find "$1" -maxdepth 1 -mindepth 1 -type d -name "$2-[0-9]*" | head -n 1
}

# copy_work_tree REPO DEST: the game's sources as they are in the work tree, copied to DEST (made
# anew), so that a release's build folder, kept between runs, always builds from one place
# whichever clone it is run from.
copy_work_tree() {
  local repo="$1" dest="$2"
  rm -rf "$dest.new"
  # A copy made before copies went by content may hold files older than objects built from
  # other files: it is made anew once, and so is everything built from it.
  [ -f "$dest/.copied-by-content" ] || rm -rf "$dest"
  mkdir -p "$dest.new" "$dest"
  if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # What git tracks or would track, less files deleted in the work tree.
    (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
      xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh | tar --null -T - -cf -) |
      tar -C "$dest.new" -xf -
  else
    tar -C "$repo" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$dest.new" -xf -
  fi
  # Into the kept copy, only what differs from it, stamped now; the rest keeps its old time. The
  # build folder kept beside it serves every clone and work tree in turn, and a file's own time
  # says nothing about that: a work tree's file older than the last build from another clone
  # would otherwise leave that clone's object in place.
  local file
  while IFS= read -r -d '' file; do
    if ! cmp -s "$dest.new/$file" "$dest/$file"; then
      mkdir -p "$(dirname "$dest/$file")"
      rm -f "$dest/$file"
      cp -P "$dest.new/$file" "$dest/$file"
    fi
  done < <(cd "$dest.new" && find . \( -type f -o -type l \) -print0)
  while IFS= read -r -d '' file; do
    [ -e "$dest.new/$file" ] || [ -L "$dest.new/$file" ] || rm -f "$dest/$file"
  done < <(cd "$dest" && find . \( -type f -o -type l \) ! -name .copied-by-content -print0)
  rm -rf "$dest.new"
  touch "$dest/.copied-by-content"
}

# logged LOG COMMAND...: runs a step with its output in LOG, showing the log's end if it fails.
logged() {
  local log="$1"; shift
  "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; die "failed: $* (log: $log)"; }
}

# run_in_root ROOT COMMAND...: runs a command inside a build root with a clean environment.
run_in_root() {
  local root="$1"; shift
  chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root \
    LANG=C.UTF-8 "$@"
}

# make_debian_root ROOT RELEASE LOGS PACKAGE...: a minimal Debian RELEASE system in ROOT, made
# with debootstrap from this machine's archive, its apt sources pointing there too, with the
# packages installed; the steps' output goes to LOGS.
make_debian_root() {
  local root="$1" release="$2" logs="$3" mirror security
  shift 3
  mirror=$(debian_mirror)
  security=$(debian_mirror security)
  [ -n "$mirror" ] || die "could not find a Debian archive in this machine's apt sources"
  logged "$logs/debootstrap.log" debootstrap --variant=minbase \
    --keyring=/usr/share/keyrings/debian-archive-keyring.gpg "$release" "$root" "$mirror"
  {
    echo "deb $mirror $release main"
    echo "deb $mirror $release-updates main"
    [ -n "$security" ] && echo "deb $security $release-security main"
  } >"$root/etc/apt/sources.list"
  logged "$logs/apt-update.log" run_in_root "$root" apt-get update -qq
  logged "$logs/apt-install.log" run_in_root "$root" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "$@"
}
