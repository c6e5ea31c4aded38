# The misbehaving machine of tests/e2e/test_list_faults.sh and tools/list_faults_report.sh: a
# small full disk and a folder that takes no new file. Source it after lib.sh.

# lf_mount_small_disk FOLDER NAME: mounts a file system at FOLDER with room for the program and
# 1 MiB more; fails where none can be mounted (not root, no tmpfs).
lf_mount_small_disk() {
  [[ $(id -u) == 0 ]] && mkdir -p "$1" \
    && mount -t tmpfs -o size=$(( $(stat -c %s "$E2E_DIR/app/tintora") / 1024 + 1024 ))k "$2" "$1" 2>/dev/null
}

# lf_fill_disk FOLDER FREE: fills the file system of FOLDER up to FREE bytes.
lf_fill_disk() {
  dd if=/dev/zero of="$1/filler" bs=4096 2>/dev/null || true
  (( $2 == 0 )) || truncate -s -"$2" "$1/filler"
}

# lf_read_only_folder FOLDER: the list files in it writable by anyone, the folder itself by
# nobody; LF_AS_USER is the command prefix that runs the program as a user without the
# superuser's rights (empty when not root), with the test's folders open to that user.
lf_read_only_folder() {
  chmod 666 "$1/Huevane.mxj" "$1/labels.pxj"
  chmod 555 "$1"
  LF_AS_USER=()
  if [[ $(id -u) == 0 ]]; then
    chmod 755 "$E2E_DIR"
    chmod 777 "$E2E_DIR/home" "$E2E_DIR/runtime"
    LF_AS_USER=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
}
