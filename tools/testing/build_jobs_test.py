"""Checks that the build runs no more compile jobs than the cores and the free memory hold."""
import os
import pathlib
import subprocess
import tempfile
import unittest

_SCRIPT = pathlib.Path(__file__).resolve().parents[2] / 'scripts' / 'build-jobs'


def jobs(cores, available_mb, job_mb=None):
    """The job count for a machine of `cores` cores with `available_mb` free; None: no report.
    `job_mb` is the memory a job is given, when not the default."""
    with tempfile.NamedTemporaryFile('w', suffix='meminfo') as meminfo:
        meminfo.write('MemTotal:       24000000 kB\nMemFree:         1000000 kB\n')
        if available_mb is not None:
            meminfo.write(f'MemAvailable:   {available_mb * 1024} kB\n')
        meminfo.flush()
        env = dict(os.environ, OMP_NUM_THREADS=str(cores))
        env.pop('OMP_THREAD_LIMIT', None)
        env.pop('TORVANEL_JOB_MB', None)
        if job_mb is not None:
            env['TORVANEL_JOB_MB'] = str(job_mb)
        result = subprocess.run([str(_SCRIPT), meminfo.name], env=env, capture_output=True,
                                text=True, check=True)
        return int(result.stdout)


class BuildJobs(unittest.TestCase):
    CASES = [
        # name, cores, available MB, jobs
        ('thisMachineIsHeldByMemory', 15, 20 * 1024, 8),
        ('aBusyMachineRunsFewer', 15, 6 * 1024, 2),
        ('fewCoresHoldAllTheMemory', 2, 20 * 1024, 2),
        ('aNearlyFullMachineStillBuildsOneAtATime', 15, 1024, 1),
        ('noMemoryReportFallsBackOnTheCores', 6, None, 6),
        ('anOptimisedBuildGivesEachJobMore', 15, 20 * 1024, 5, 3584),
    ]

    def test_jobs(self):
        for name, cores, available_mb, expected, *job_mb in self.CASES:
            with self.subTest(name):
                self.assertEqual(jobs(cores, available_mb, *job_mb), expected)


if __name__ == '__main__':
    unittest.main()
