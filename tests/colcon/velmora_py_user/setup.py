from setuptools import setup

package_name = 'velmora_py_user'

setup(
    name=package_name,
    version='0.1.0',
    packages=[package_name],
    data_files=[
        ('share/ament_index/resource_index/packages', ['resource/' + package_name]),
        ('share/' + package_name, ['package.xml']),
    ],
    install_requires=['setuptools'],
    zip_safe=True,
    maintainer='velmora maintainers',
    maintainer_email='velmora-maintainers@example.org',
    description="Uses velmora's GetVisualTopics from Python as rclpy would.",
    license='Apache-2.0',
    entry_points={
        'console_scripts': [
            'visual_topics_check = velmora_py_user.visual_topics_check:main',
        ],
    },
)
